#include "platform/ads/AdClient.h"

#include "platform/ads/AdNetworkService.h"

namespace platform {

namespace {
// Ids are unique for the whole process, so an object kept across an engine restart can never be
// taken for an object of the new network.
uint64_t NextId() {
  static uint64_t next = 0;
  return ++next;
}

const char* ClassName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "BannerView";
    case AdKind::Interstitial: return "InterstitialAd";
    case AdKind::Rewarded: return "RewardedAd";
  }
  return "Ad";
}
}  // namespace

AdClient::AdClient(AdKind kind, std::string adUnitId, AdSize size, AdPosition position)
    : kind_(kind), adUnitId_(std::move(adUnitId)), id_(NextId()) {
  AdNetworkService::Get().Register(*this, size, position);
}

AdClient::~AdClient() {
  if (AdNetworkService* n = network()) n->Unregister(id_);
}

AdNetworkService* AdClient::network() const { return AdNetworkService::Find(); }

std::string AdClient::ToString() const {
  return std::string(ClassName(kind_)) + "(" + adUnitId_ + " #" + std::to_string(id_) + ")";
}

}  // namespace platform
