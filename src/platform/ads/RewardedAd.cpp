/*
 * Passes loading and showing to the ad network under this object's id; with no network both return
 * without an event and IsLoaded answers false.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdNetworkService.h"

namespace platform {

RewardedAd::RewardedAd(std::string adUnitId) : AdClient(AdKind::Rewarded, std::move(adUnitId)) {}

void RewardedAd::LoadAd(const AdRequest& /*request*/) {
  if (AdNetworkService* n = network()) n->Load(id());
}

bool RewardedAd::IsLoaded() const {
  AdNetworkService* n = network();
  return n && n->IsLoaded(id());
}

void RewardedAd::Show() {
  if (AdNetworkService* n = network()) n->Show(id());
}

}  // namespace platform
