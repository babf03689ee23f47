/*
 * Forwards each request to the ad network under this object's id; with no network, loading and
 * showing do nothing and IsLoaded answers false.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdNetworkService.h"

namespace platform {

InterstitialAd::InterstitialAd(std::string adUnitId) : AdClient(AdKind::Interstitial, std::move(adUnitId)) {}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
  if (AdNetworkService* n = network()) n->Load(id());
}

bool InterstitialAd::IsLoaded() const {
  AdNetworkService* n = network();
  return n && n->IsLoaded(id());
}

void InterstitialAd::Show() {
  if (AdNetworkService* n = network()) n->Show(id());
}

}  // namespace platform
