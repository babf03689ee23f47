/*
 * Runs the life of the ads: settings are copied in Awake, everything is requested in Start, and
 * after that the SDK's events keep the slots filled. A table ties each rewarded unit id to its
 * slot, failure counter and log texts, so one set of handlers serves the four purposes. A close or
 * a failed load puts a newly loading ad in the slot, and the show methods use what the slot holds
 * only if it is loaded. Ad-free status is asked again at every banner or interstitial show,
 * because it can change during the run.
 */
#include "services/admob.h"

#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"
#include "engine/core/Log.h"
#include "platform/Browser.h"
#include "platform/ads/MobileAds.h"
#include "player/GameData.h"

using platform::AdError;
using platform::AdPosition;
using platform::RewardedAd;

engine::Handle<admob> admob::Inis;

// One rewarded purpose: its unit id, its slot and failed-load counter in the wrapper, and the
// texts its handlers log.
struct admob::Purpose {
  const std::string* unitId;
  // Member pointers name a slot and a counter without naming an object, so the static table can be
  // shared and is applied through this->*.
  std::unique_ptr<RewardedAd> admob::*slot;
  int admob::*loadTimes;
  const char* loadedText;
  const char* failedText;
  const char* closedText;
};

namespace {

// A purpose gives up after this many retries in a row, until a later creation succeeds.
constexpr int kMaxLoadRetries = 3;

}  // namespace

// The rows hold the addresses of the static id strings, not copies, so the table sees the values
// Awake assigned even though it is built only once. The first match wins, so the four ids must
// differ: if item and for-gold shared an id, both would get the item row and the for-gold slot
// would stay empty. An unknown id gives null.
const admob::Purpose* admob::PurposeOf(const std::string& adid) {
  static const Purpose purposes[] = {
      {&ItemADUnitId, &admob::itemRewardedAd, &admob::ItemLoadTimes, "HandleRewardedAdLoaded Item event received ",
       "Item HandleRewardedAdFailedToLoad event received with message: ",
       "HandleRewardedAdClosed Item event received"},
      {&ForGoldADUnitId, &admob::forGoldRewardedAd, &admob::ForGoldLoadTimes,
       "HandleRewardedAdLoaded ForGold event received ",
       "Item HandleRewardedAdFailedToLoad ForGold event received with message: ",
       "HandleRewardedAdClosed ForGold event received"},
      {&loginRateADUnitId, &admob::loginRateRewardedAd, &admob::LoginRateLoadTimes,
       "HandleRewardedAdLoaded LoginRate event received ",
       "Item HandleRewardedAdFailedToLoad LoginRate event received with message: ",
       "HandleRewardedAdClosed LoginRate event received"},
      {&shopGoldADUnitId, &admob::shopGoldRewardedAd, &admob::ShopGoldLoadTimes,
       "HandleRewardedAdLoaded ShopGold event received ",
       "Item HandleRewardedAdFailedToLoad ShopGold event received with message: ",
       "HandleRewardedAdClosed ShopGold event received"},
  };
  for (const Purpose& p : purposes)
    if (*p.unitId == adid) return &p;
  return nullptr;
}

// ---- Start-up ----

void admob::Awake() {
  if (!engine::KeepSingleton(*this, Inis)) return;
  const ServiceSettings settings = ServiceSettings::Load();
  appId = settings.adsAppId;
  bannerADUnitId = settings.bannerUnitId;
  interstitialADUnitId = settings.interstitialUnitId;
  storePage = settings.storePage;
  makerPage = settings.makerPage;
  ItemADUnitId = settings.itemUnitId;
  ForGoldADUnitId = settings.forGoldUnitId;
  loginRateADUnitId = settings.loginRateUnitId;
  shopGoldADUnitId = settings.shopGoldUnitId;
}

void admob::Start() {
  Inis = this;
  // The banner goes the moment VIP is granted, not only at the next show.
  if (GameData::instance)
    vipListener_ = GameData::instance->OnVipGranted.AddListener([this] {
      HideBanner();
      bannerHeight = 0;
    });
  platform::MobileAds::Initialize(appId);
  RequestBanner();
  // The lookup needs no null check here, because each id in this list is also the id of a row in
  // the table.
  for (const std::string* unit : {&ItemADUnitId, &ForGoldADUnitId, &loginRateADUnitId, &shopGoldADUnitId})
    this->*(PurposeOf(*unit)->slot) = CreateRewardAd(*unit);
  RequestInterstitial();
}

void admob::OnDestroy() {
  // Only the registered wrapper goes on to remove the listener. GameData is tested again because
  // it may already be gone at shutdown.
  if (!engine::ForgetSingleton(*this, Inis)) return;
  if (GameData::instance) GameData::instance->OnVipGranted.RemoveListener(vipListener_);
}

bool admob::HasPlayerData() { return GameData::instance && GameData::instance->playerData; }

// Without a player record this is false, not true. The banner methods therefore test HasPlayerData
// as well, while ShowInterstitialAd may still show an ad when there is no record.
bool admob::IsAdFree() { return HasPlayerData() && GameData::instance->IsRemoveAD(); }

// ---- Banner ----

void admob::RequestBanner() {
  // An ad-free player at start has no banner for this whole process.
  if (!HasPlayerData() || IsAdFree()) return;
  bannerView = std::make_unique<platform::BannerView>(bannerADUnitId, platform::AdSize::Banner(), AdPosition::Top);
  bannerHeight = static_cast<int>(bannerView->GetHeightInPixels());
  bannerView->OnAdFailedToLoad.AddListener([](const AdError& error) {
    engine::Log::Info("HandleFailedToReceiveAd event received with message: " + error.message);
  });
  // Hidden before the load starts, so that the banner stays out of sight until a screen asks for
  // it at one edge or the other.
  bannerView->Hide();
  bannerView->LoadAd({});
}

void admob::ShowGameBanner() {
  if (!bannerView || !HasPlayerData() || IsAdFree()) return;
  bannerView->SetPosition(AdPosition::Top);
  bannerView->Show();
}

void admob::ShowGameEndBanner() {
  if (!bannerView || !HasPlayerData() || IsAdFree()) return;
  bannerView->SetPosition(AdPosition::Bottom);
  bannerView->Show();
}

void admob::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// ---- Rewarded ads ----

std::unique_ptr<RewardedAd> admob::CreateRewardAd(const std::string& adunitid) {
  // An id that belongs to no purpose still gives a loading ad, but one without handlers: it is
  // neither retried nor replaced after closing.
  auto ad = std::make_unique<RewardedAd>(adunitid);
  // Opening and failed-to-show need nothing from the wrapper: a caller's handler simply never runs.
  if (const Purpose* purpose = PurposeOf(adunitid)) {
    RewardedAd* raw = ad.get();
    ad->OnAdLoaded.AddListener([this, purpose, raw] {
      this->*(purpose->loadTimes) = 0;
      engine::Log::Info(purpose->loadedText + raw->ToString());
    });
    ad->OnAdFailedToLoad.AddListener(
        [this, purpose](const AdError& error) { OnRewardedFailedToLoad(*purpose, error); });
    // The spent ad is dropped inside its own closed event, so a handler attached to it for this
    // showing can never be called again.
    ad->OnAdClosed.AddListener([this, purpose] {
      this->*(purpose->slot) = CreateRewardAd(*purpose->unitId);
      engine::Log::Info(purpose->closedText);
    });
  }
  // The load starts only after the handlers are attached, so none of its events can be missed.
  ad->LoadAd({});
  return ad;
}

void admob::OnRewardedFailedToLoad(const Purpose& purpose, const AdError& error) {
  int& times = this->*(purpose.loadTimes);
  // Counting from 0, the first three failures in a row each create a new ad and leave the counter
  // at 1, 2 and 3. The fourth finds 3, sets it back to 0 and requests nothing, which ends the
  // chain.
  if (times >= kMaxLoadRetries) {
    times = 0;
    return;
  }
  this->*(purpose.slot) = CreateRewardAd(*purpose.unitId);
  ++times;
  engine::Log::Info(purpose.failedText + error.message);
}

void admob::ShowReawrdAd(const std::string& adid, RewardHandler e) {
  const Purpose* purpose = PurposeOf(adid);
  if (!purpose) return;
  RewardedAd* ad = (this->*(purpose->slot)).get();
  if (!ad || !ad->IsLoaded()) return;
  // Attached only once the ad is known to be ready, so a refused call leaves no handler behind
  // that could grant its reward at a later showing.
  if (e) ad->OnUserEarnedReward.AddListener(std::move(e));
  ad->Show();
}

bool admob::IsLoad(const std::string& adid) const {
  const Purpose* purpose = PurposeOf(adid);
  if (!purpose) return false;
  const RewardedAd* ad = (this->*(purpose->slot)).get();
  return ad && ad->IsLoaded();
}

// ---- Interstitial ----

void admob::RequestInterstitial() {
  interstitial = std::make_unique<platform::InterstitialAd>(interstitialADUnitId);
  // A successful load clears the counter, so only consecutive failures use up the retries.
  interstitial->OnAdLoaded.AddListener([this] { OnInterAdFailedToLoadTimes = 0; });
  interstitial->OnAdFailedToLoad.AddListener([this](const AdError&) { OnInterstitialFailedToLoad(); });
  // A closed interstitial is replaced at once, so the next one can load while the player goes on.
  interstitial->OnAdClosed.AddListener([this] { RequestInterstitial(); });
  interstitial->LoadAd({});
}

void admob::OnInterstitialFailedToLoad() {
  if (OnInterAdFailedToLoadTimes >= kMaxLoadRetries) {
    OnInterAdFailedToLoadTimes = 0;
    return;
  }
  RequestInterstitial();
  ++OnInterAdFailedToLoadTimes;
}

void admob::ShowInterstitialAd() {
  if (!IsAdFree() && interstitial && interstitial->IsLoaded()) interstitial->Show();
}

// ---- Store pages ----

void admob::GoEvaluate() {
  platform::Browser::OpenURL(storePage);
  // The page opens in any case; only recording the visit and its achievement needs a player
  // record.
  if (!HasPlayerData()) return;
  GameData::instance->SetEvaluate();
  GameData::instance->AchieveComplete(AchieveType::Rate, 1);
}

void admob::GoCompany() { platform::Browser::OpenURL(makerPage); }
