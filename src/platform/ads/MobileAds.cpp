/*
 * Forwards to the ad network service; the two queries use Find and answer false or an empty string
 * when it returns null.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetworkService.h"

namespace platform {

void MobileAds::Initialize(const std::string& appId) { AdNetworkService::Get().Initialize(appId); }

bool MobileAds::IsInitialized() {
  AdNetworkService* n = AdNetworkService::Find();
  return n && n->initialized();
}

std::string MobileAds::appId() {
  AdNetworkService* n = AdNetworkService::Find();
  return n ? n->appId() : std::string();
}

}  // namespace platform
