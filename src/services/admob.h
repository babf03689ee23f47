#pragma once
// The game's ad wrapper: banner, interstitial and the four rewarded ads, one per purpose. This
// build has no ad network behind it yet, so no ad is ever loaded: IsLoad answers false,
// ShowReawrdAd never calls its handler, and the banner and interstitial calls only log (once
// each). One component in the start scene, kept for the whole process, reached through `Inis`.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class admob : public engine::Component {
 public:
  using RewardHandler = std::function<void()>;

  static engine::Handle<admob> Inis;
  // The rewarded ads' unit ids; callers name the ad they want by one of these.
  static inline std::string ItemADUnitId = "quellzor-item";
  static inline std::string ForGoldADUnitId = "quellzor-for-gold";
  static inline std::string loginRateADUnitId = "quellzor-login-rate";
  static inline std::string shopGoldADUnitId = "quellzor-shop-gold";

  /// Becomes the one wrapper (or destroys a second copy) and survives scene loads.
  void Awake() override;
  void OnDestroy() override;

  /// Whether the rewarded ad of that unit is ready: never, in this build.
  bool IsLoad(const std::string& adid) const;
  /// Shows the rewarded ad of that unit when it is ready, and e runs when the reward is earned.
  void ShowReawrdAd(const std::string& adid, RewardHandler e);
  void ShowGameBanner();
  void ShowGameEndBanner();
  void HideBanner();
  void ShowInterstitialAd();

 private:
  /// One log line per kind of call, so that a long session does not repeat itself.
  void LogOnce(bool& said, const char* what);
  bool saidBanner_ = false;
  bool saidInterstitial_ = false;
};
