#pragma once
// The game's ad wrapper over the ads SDK: one banner, one interstitial and four rewarded ads, one
// per purpose, each kept loaded (a failed load is retried three times in a row, a shown ad is
// replaced by a fresh one), and the few operations the screens use. A VIP player gets no banner
// and no interstitial; rewarded ads are there for everyone. One component in the start scene,
// kept for the whole process, reached through `Inis`; it starts after the player record is loaded.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "services/ServiceSettings.h"

class admob : public engine::Component {
 public:
  /// Grants the caller's reward; runs once the viewer has watched the ad to its end.
  using RewardHandler = std::function<void()>;

  static engine::Handle<admob> Inis;

  // Deployment settings (see ServiceSettings), taken when the wrapper wakes.
  std::string appId;
  std::string bannerADUnitId;
  std::string interstitialADUnitId;
  std::string storePage;
  std::string makerPage;
  // The rewarded ads' unit ids; callers name the ad they want by one of these.
  static inline std::string ItemADUnitId = ServiceSettings{}.itemUnitId;
  static inline std::string ForGoldADUnitId = ServiceSettings{}.forGoldUnitId;
  static inline std::string loginRateADUnitId = ServiceSettings{}.loginRateUnitId;
  static inline std::string shopGoldADUnitId = ServiceSettings{}.shopGoldUnitId;

  /// None when the player was ad-free at start.
  std::unique_ptr<platform::BannerView> bannerView;
  /// The banner's height in pixels when it was made; 0 once it is hidden for good (VIP).
  int bannerHeight = 0;
  std::unique_ptr<platform::RewardedAd> itemRewardedAd;
  std::unique_ptr<platform::RewardedAd> forGoldRewardedAd;
  std::unique_ptr<platform::RewardedAd> loginRateRewardedAd;
  std::unique_ptr<platform::RewardedAd> shopGoldRewardedAd;
  std::unique_ptr<platform::InterstitialAd> interstitial;
  // Failed loads in a row of each ad.
  int ItemLoadTimes = 0;
  int ForGoldLoadTimes = 0;
  int LoginRateLoadTimes = 0;
  int ShopGoldLoadTimes = 0;
  int OnInterAdFailedToLoadTimes = 0;

  /// Becomes the one wrapper (or destroys a second copy), survives scene loads and takes the
  /// deployment settings.
  void Awake() override;
  /// Listens for a VIP grant, which hides the banner for good; starts the SDK and creates the
  /// banner, the four rewarded ads and the interstitial.
  void Start() override;
  void OnDestroy() override;

  /// Shows the rewarded ad named by adid when it is loaded, with e run when its reward comes;
  /// otherwise (not ready, or an unknown id) nothing happens and e is never called.
  void ShowReawrdAd(const std::string& adid, RewardHandler e);
  /// Whether the rewarded ad named by adid is loaded (it stays so while it is on screen).
  bool IsLoad(const std::string& adid) const;
  /// The banner at the top edge (play scenes) or the bottom edge (the result panel), unless the
  /// player is ad-free or has no banner.
  void ShowGameBanner();
  void ShowGameEndBanner();
  void HideBanner();
  /// The interstitial, when the player is not ad-free and one is loaded.
  void ShowInterstitialAd();
  /// Opens the game's store page and records that the player went to rate it.
  void GoEvaluate();
  /// Opens the maker's page in the store.
  void GoCompany();

  /// A new rewarded ad for adunitid with its purpose's handlers, already loading.
  std::unique_ptr<platform::RewardedAd> CreateRewardAd(const std::string& adunitid);

 private:
  struct Purpose;
  /// The purpose whose unit id is adid, in the order item, for-gold, login-rate, shop-gold.
  static const Purpose* PurposeOf(const std::string& adid);
  void RequestBanner();
  void RequestInterstitial();
  void OnRewardedFailedToLoad(const Purpose& purpose, const platform::AdError& error);
  void OnInterstitialFailedToLoad();
  /// The player record is loaded and the player has VIP status.
  static bool IsAdFree();
  static bool HasPlayerData();

  // This wrapper's listener on GameData's VIP grant; 0 before Start.
  int vipListener_ = 0;
};
