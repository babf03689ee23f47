#pragma once
// Base of the ad objects the game holds (BannerView, InterstitialAd, RewardedAd): the ad unit id
// and the object's entry in the ad network of the running engine. The game owns each object; the
// network looks it up by id whenever an event is due, so an object the game drops, even inside
// one of its own handlers, is never called again.
#include <cstdint>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/AdSlotInfo.h"
#include "platform/ads/Reward.h"

namespace platform {

class AdNetworkService;

class AdClient {
 public:
  virtual ~AdClient();
  AdClient(const AdClient&) = delete;
  AdClient& operator=(const AdClient&) = delete;

  const std::string& adUnitId() const { return adUnitId_; }
  AdKind kind() const { return kind_; }
  /// "RewardedAd(quellzor-item #3)", for log lines.
  std::string ToString() const;

 protected:
  /// Enters the ad network of the running engine, which starts on first use. Needs Engine::Init.
  AdClient(AdKind kind, std::string adUnitId, AdSize size = {}, AdPosition position = AdPosition::Top);
  /// The network while the engine that made this object runs; nullptr after it stopped.
  AdNetworkService* network() const;
  uint64_t id() const { return id_; }

 private:
  friend class AdNetworkService;
  // Raised by the network from its once-a-frame dispatch, never from inside a call of the game.
  virtual void RaiseLoaded() = 0;
  virtual void RaiseFailedToLoad(const AdError& error) = 0;
  virtual void RaiseOpening() = 0;
  virtual void RaiseClosed() = 0;
  virtual void RaiseFailedToShow(const AdError& /*error*/) {}
  virtual void RaiseEarnedReward(const Reward& /*reward*/) {}
  virtual void RaiseLeavingApplication() {}

  AdKind kind_;
  std::string adUnitId_;
  uint64_t id_;
};

}  // namespace platform
