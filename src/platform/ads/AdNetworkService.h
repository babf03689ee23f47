#pragma once
// The house ad network of a running engine: every ad object's state, the loads in flight, the
// full-screen ad on screen and the queue of events for the game. A component on the persistent
// object "AdNetwork", made on first use; once a frame (Update, in real time so that a paused game
// still gets its ads) it finishes due loads, runs the showing ad's countdown and then delivers
// the due events in the order they arose. An event caused by a call of the game is never delivered
// inside that call: it waits for the next frame. Reached through AdNetwork, MobileAds and the ad
// objects; not by the game directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdNetworkConfig.h"
#include "platform/ads/AdSlotInfo.h"

namespace platform {

class BannerAdView;
class FullScreenAdView;

class AdNetworkService : public engine::Component {
 public:
  AdNetworkService();
  ~AdNetworkService() override;
  void Awake() override;

  /// The network of the running engine, made on first use. Needs Engine::Init.
  static AdNetworkService& Get();
  /// The network if one runs; nullptr otherwise (also before Init and after Shutdown).
  static AdNetworkService* Find();

  // ---- MobileAds and AdNetwork ----
  void Initialize(const std::string& appId);
  bool initialized() const { return !appId_.empty(); }
  const std::string& appId() const { return appId_; }
  /// Takes AdNetwork's configuration again, with the settings store, and reseeds.
  void ApplyConfig();
  const AdNetworkConfig& effective() const { return config_; }
  std::vector<AdSlotInfo> Slots() const;
  bool IsShowingFullScreenAd() const { return showing_ != nullptr; }
  bool RequestClose();
  bool RequestFinish();

  // ---- The ad objects, by id ----
  void Register(AdClient& client, AdSize size, AdPosition position);
  /// The object is gone: its events are dropped, its banner leaves the screen, and a full-screen
  /// ad of it closes without events on the next frame.
  void Unregister(uint64_t id);
  void Load(uint64_t id);
  bool IsLoaded(uint64_t id) const;
  void Show(uint64_t id);
  void SetBannerVisible(uint64_t id, bool visible);
  void SetBannerPosition(uint64_t id, AdPosition position);

  void Update() override;
  void OnDestroy() override;

 private:
  struct Record;
  struct Slot;
  struct Showing;
  struct Pending {
    uint64_t id;
    long long notBeforeFrame;
    std::function<void(AdClient&)> raise;
  };

  Record* FindRecord(uint64_t id);
  const Record* FindRecord(uint64_t id) const;
  /// The record of a call from an ad object; a warning when it is not in this network.
  Record* RecordForCall(uint64_t id, const char* what);
  Slot& SlotOf(const Record& record);
  /// Queues an event: for this frame's dispatch while the network steps, else for the next frame.
  void Post(uint64_t id, std::function<void(AdClient&)> raise);
  void FailLoad(const Record& record, int code, const std::string& message);
  void FailShow(const Record& record, int code, const std::string& message);
  float Countdown(AdKind kind) const;

  // The frame's step, in order.
  void FinishDueLoads(long long frame, float now);
  void FinishLoad(Record& record);
  void StepShowing(long long frame, float now);
  void Open(long long frame, float now);
  void End();
  /// Takes the ad off the screen and gives the game back its time.
  void Close();
  void DispatchDue(long long frame);

  void RefreshBanner(Record& record);
  void Click(uint64_t id);
  bool CloseOffered() const;
  float SecondsLeft(float now) const;

  std::string appId_;
  AdNetworkConfig config_;
  std::mt19937_64 random_;
  std::vector<Record> records_;
  std::vector<Slot> slots_;
  std::unique_ptr<Showing> showing_;  // the full-screen ad from Show until it closes
  std::vector<Pending> queue_;
  bool stepping_ = false;
  int nextProduct_ = 0;
};

}  // namespace platform
