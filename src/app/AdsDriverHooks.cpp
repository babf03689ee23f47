/*
 * Exposes the ad network and the ad wrapper to the driver through three registries: state,
 * conditions and callable operations. Register is the single entry. It hands over functions that
 * look up the live slots and the wrapper when they run, so this code touches neither while
 * registering. State is read straight from AdNetwork and admob::Inis, while the wrapper's
 * operations act on the object DriverOps passes them.
 */
#include "app/AdsDriverHooks.h"

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNetworkService.h"
#include "services/admob.h"

using nlohmann::json;
using platform::AdNetwork;
using platform::AdSlotInfo;

namespace {

json SlotJson(const AdSlotInfo& s) {
  return {{"unitId", s.unitId},
          {"kind", platform::ToString(s.kind)},
          {"state", platform::ToString(s.state)},
          {"position", platform::ToString(s.position)},
          {"loads", s.loads},
          {"fills", s.fills},
          {"shows", s.shows},
          {"rewards", s.rewards},
          {"clicks", s.clicks},
          {"secondsLeft", s.secondsLeft},
          {"closeShown", s.closeShown}};
}

// The wrapper's own view: its banner, its readiness per rewarded unit and its failed-load counts.
json WrapperJson(const admob& ads) {
  // Keyed by unit id, so two units set to the same id share one entry.
  json ready = json::object();
  for (const std::string* unit :
       {&admob::ItemADUnitId, &admob::ForGoldADUnitId, &admob::loginRateADUnitId, &admob::shopGoldADUnitId})
    ready[*unit] = ads.IsLoad(*unit);
  return {{"banner", ads.bannerView != nullptr},
          {"bannerHeight", ads.bannerHeight},
          {"ready", ready},
          {"ItemLoadTimes", ads.ItemLoadTimes},
          {"ForGoldLoadTimes", ads.ForGoldLoadTimes},
          {"LoginRateLoadTimes", ads.LoginRateLoadTimes},
          {"ShopGoldLoadTimes", ads.ShopGoldLoadTimes},
          {"OnInterAdFailedToLoadTimes", ads.OnInterAdFailedToLoadTimes}};
}

json AdsState() {
  const std::vector<AdSlotInfo> slots = AdNetwork::Slots();
  const admob* ads = admob::Inis.get();
  // Null means there is nothing to tell: the network lists no slot and the wrapper is not made.
  // With slots but no wrapper the answer still comes, with "admob" null.
  if (slots.empty() && !ads) return nullptr;
  json out = json::array();
  for (const AdSlotInfo& s : slots) out.push_back(SlotJson(s));
  return {
      {"slots", out}, {"showing", AdNetwork::IsShowingFullScreenAd()}, {"admob", ads ? WrapperJson(*ads) : json()}};
}

bool UnitLoaded(const std::string& unit) {
  if (unit.empty()) throw DriverError("ad_loaded wants an ad unit id: \"ad_loaded:UNIT\"");
  // The first slot with this unit decides and later ones are not looked at, so "newest" rests on
  // the order Slots gives. An ad on screen still counts as loaded. A unit without a slot is simply
  // not loaded, while an empty name is an error.
  for (const AdSlotInfo& s : AdNetwork::Slots())
    if (s.unitId == unit) return s.state == platform::AdState::Loaded || s.state == platform::AdState::Showing;
  return false;
}

void RegisterWrapperOps() {
  const std::pair<const char*, void (admob::*)()> ops[] = {
      {"ShowGameBanner", &admob::ShowGameBanner}, {"ShowGameEndBanner", &admob::ShowGameEndBanner},
      {"HideBanner", &admob::HideBanner},         {"ShowInterstitialAd", &admob::ShowInterstitialAd},
      {"GoEvaluate", &admob::GoEvaluate},         {"GoCompany", &admob::GoCompany},
  };
  // Each lambda keeps its own copy of the member pointer, because the table is gone once this
  // function returns.
  for (const auto& [name, op] : ops) DriverOps::Register<admob>("admob", name, [op](admob& a) { (a.*op)(); });
  DriverOps::Register<admob>("admob", "IsLoad", [](admob& a, const json& args) {
    // The key is checked before it is read: on a const json, operator[] with a missing key is
    // undefined behaviour, not an exception.
    if (!args.is_object() || !args.contains("adid") || !args["adid"].is_string())
      throw DriverError("IsLoad wants args {\"adid\": UNIT}");
    return a.IsLoad(args["adid"].get<std::string>());
  });
}

}  // namespace

void AdsDriverHooks::Register() {
  DriverConditions::Register("ad_showing", "ads: a full-screen ad is on screen (from its Show until it closed)",
                             [](const std::string&) { return AdNetwork::IsShowingFullScreenAd(); });
  DriverConditions::Register("ad_closed", "ads: no full-screen ad is on screen",
                             [](const std::string&) { return !AdNetwork::IsShowingFullScreenAd(); });
  DriverConditions::Register("ad_loaded", "ads: the newest ad of unit ARG is loaded (\"ad_loaded:quellzor-item\")",
                             [](const std::string& unit) { return UnitLoaded(unit); });
  DriverState::Register("ads", &AdsState);
  RegisterWrapperOps();
  // The viewer's two ways out, on the network's own object "AdNetwork"; each takes effect on the
  // next frame and answers false when it cannot (no ad, or an interstitial still counting down).
  using Network = platform::AdNetworkService;
  // The object argument goes unused here and below; AdNetwork's static calls do the work.
  DriverOps::Register<Network>("AdNetwork", "FinishShowingAd", [](Network&) { return AdNetwork::FinishShowingAd(); });
  DriverOps::Register<Network>("AdNetwork", "CloseShowingAd", [](Network&) { return AdNetwork::CloseShowingAd(); });
}
