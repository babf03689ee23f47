#pragma once
// The cloud saved-games and leaderboard service of a running engine, with the shape of a phone's
// games client: sign-in with its own account picker, one named saved game per account (opaque
// bytes and metadata) with the longest-played-time rule, its saved-game selection and
// leaderboard displays. Its data lives in a CloudStore directory shared by every device of the
// player. A component on the persistent object "CloudService", made on first use; every call
// answers through its callback on the main thread, never inside the call: at the soonest one
// frame later, after the configured latency of real time. Reached by the game's GooglePlayGame.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/cloud/CloudConfig.h"
#include "platform/cloud/CloudStatus.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/LeaderboardEntry.h"
#include "platform/cloud/SavedGameMetadata.h"

namespace platform {

class CloudView;

class CloudService : public engine::Component {
 public:
  using StatusCallback = std::function<void(CloudStatus)>;
  using MetadataCallback = std::function<void(CloudStatus, const SavedGameMetadata&)>;
  using DataCallback = std::function<void(CloudStatus, const std::vector<uint8_t>&)>;
  using ScoreCallback = std::function<void(bool)>;
  enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
  enum class ConflictResolution { UseLongestPlaytime };
  enum class Display { None, AccountPicker, SavedGameSelect, Leaderboard };

  CloudService();
  ~CloudService() override;

  /// Replaces the configuration; a running service takes it at once.
  static void Configure(const CloudConfig& config);
  /// The service of the running engine, made on first use. Needs Engine::Init.
  static CloudService& Get();
  /// The service if one runs; nullptr otherwise.
  static CloudService* Find();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // ---- The client, as the game calls it ----
  /// Configures, initialises and activates the client; the other calls answer InternalError before.
  void Activate(bool savedGamesEnabled, bool debugLogging);
  bool activated() const { return activated_; }
  bool IsAuthenticated() const { return !userId_.empty(); }
  /// Signs in: with the device's account when it holds one, else (when mayPrompt) through the
  /// account picker, else SignInRequired. Already signed in: Success.
  void Authenticate(bool mayPrompt, StatusCallback callback);
  /// The signed-in account's id; empty when signed out.
  const std::string& UserId() const { return userId_; }
  /// Signs out at once; the device forgets the account picked, so the next sign-in prompts again.
  void SignOut();
  void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source, ConflictResolution resolution,
                                           MetadataCallback callback);
  void ReadBinaryData(const SavedGameMetadata& game, DataCallback callback);
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
                    MetadataCallback callback);
  void ShowSelectUI(const std::string& title, int maxDisplayed, bool allowCreate, bool allowDelete,
                    MetadataCallback callback);
  void ReportScore(int64_t score, const std::string& board, ScoreCallback callback);
  void ShowLeaderboardUI(const std::string& board);

  // ---- Controls for tests and the driver ----
  /// Names the failing operations ("signin,read", "all", "" for none); false (nothing changed)
  /// when a name is unknown.
  bool SetFail(const std::string& ops);
  std::string failing() const;
  void SetLatency(double seconds);
  double latency() const { return latency_; }
  /// Answers not yet delivered.
  int pending() const { return static_cast<int>(queue_.size()); }
  Display display() const { return display_; }
  const CloudStore& store() const { return *store_; }
  /// The account picker's choices, as its rows and buttons make them.
  void PickAccount(const std::string& account);
  void AddAccount();
  /// Closes the display on screen as its close or cancel button does.
  void CloseDisplay();

 private:
  struct Pending {
    long long notBeforeFrame;
    float dueAt;
    std::function<void()> run;
  };
  /// Runs work after the latency (at the soonest on the next frame).
  void Post(std::function<void()> work, bool immediate = false);
  bool Fails(const std::string& op) const;
  /// The account the device holds: the configured one, else the one picked before.
  std::string DeviceAccount() const;
  bool SignInAs(const std::string& account);
  void Show(Display display, std::unique_ptr<CloudView> view);
  void ResolveConfig();

  CloudConfig config_;
  std::unique_ptr<CloudStore> store_;
  bool activated_ = false;
  std::string userId_;
  double latency_ = CloudConfig::kDefaultLatencySeconds;
  std::set<std::string> failing_;
  std::vector<Pending> queue_;
  Display display_ = Display::None;
  std::unique_ptr<CloudView> view_;
  StatusCallback signInPending_;    // the sign-in waiting for the account picker
  MetadataCallback selectPending_;  // the selection waiting for the player
};

std::string ToString(CloudService::Display display);

}  // namespace platform
