/*
 * Holds the ad network's configuration and forwards control calls to the running service.
 * Configure checks the values and stores them, then has a live service apply them; Resolve fills
 * unset values from the settings store or the defaults. The remaining calls look the service up
 * without starting it and answer empty or false when there is none.
 */
#include "platform/ads/AdNetwork.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "platform/ads/AdNetworkService.h"

namespace platform {

namespace {

AdNetworkConfig& Configured() {
  static AdNetworkConfig config;
  return config;
}

std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A value from the command line or from the settings file outside [low, high] (or not a number)
// is replaced by the default, with one log line naming it.
double Checked(double value, double low, double high, double fallback, const std::string& what) {
  // The finite test also catches NaN and infinity.
  if (std::isfinite(value) && value >= low && value <= high) return value;
  engine::Log::Warning("ads: " + what + " " + Number(value) + " is not within " + Number(low) + " to " + Number(high) +
                       "; using " + Number(fallback));
  return fallback;
}

double FromSettings(const char* key, double fallback, double low, double high) {
  // The store is asked only while the engine is initialised; before that the default stands.
  if (!engine::Engine::IsInitialized() || !engine::SettingsStore::HasKey(key)) return fallback;
  return Checked(engine::SettingsStore::GetFloat(key, static_cast<float>(fallback)), low, high, fallback,
                 std::string("settings ") + key);
}

constexpr double kMaxLatencySeconds = 600;

}  // namespace

void AdNetwork::Configure(const AdNetworkConfig& config) {
  AdNetworkConfig c = config;
  // A fill rate of 1.5 becomes the default 0.9, not the nearer bound 1. An unset rate stays unset,
  // so that Resolve can still read it from the settings.
  if (c.fillRate) c.fillRate = Checked(*c.fillRate, 0, 1, AdNetworkConfig::kDefaultFillRate, "fill rate");
  if (c.latencySeconds)
    c.latencySeconds =
        Checked(*c.latencySeconds, 0, kMaxLatencySeconds, AdNetworkConfig::kDefaultLatencySeconds, "latency");
  c.rewardedSeconds = Checked(c.rewardedSeconds, 0, kMaxLatencySeconds, 5, "rewarded countdown");
  c.interstitialSeconds = Checked(c.interstitialSeconds, 0, kMaxLatencySeconds, 3, "interstitial countdown");
  Configured() = c;
  if (AdNetworkService* n = AdNetworkService::Find()) n->ApplyConfig();
}

const AdNetworkConfig& AdNetwork::configured() { return Configured(); }

AdNetworkConfig AdNetwork::Effective() {
  // A running service answers with the values it took when last configured, so a later change in
  // the settings store does not show here until the next Configure.
  AdNetworkService* n = AdNetworkService::Find();
  return n ? n->effective() : Resolve();
}

AdNetworkConfig AdNetwork::Resolve() {
  AdNetworkConfig c = Configured();
  if (!c.fillRate) c.fillRate = FromSettings("ads_fill", AdNetworkConfig::kDefaultFillRate, 0, 1);
  if (!c.latencySeconds)
    c.latencySeconds = FromSettings("ads_latency", AdNetworkConfig::kDefaultLatencySeconds, 0, kMaxLatencySeconds);
  // The setting can only turn instant mode on; a 0 does not undo a true from Configure.
  if (engine::Engine::IsInitialized() && engine::SettingsStore::GetInt("ads_instant", 0) != 0) c.instant = true;
  return c;
}

std::vector<AdSlotInfo> AdNetwork::Slots() {
  AdNetworkService* n = AdNetworkService::Find();
  return n ? n->Slots() : std::vector<AdSlotInfo>{};
}

bool AdNetwork::IsShowingFullScreenAd() {
  AdNetworkService* n = AdNetworkService::Find();
  return n && n->IsShowingFullScreenAd();
}

bool AdNetwork::CloseShowingAd() {
  AdNetworkService* n = AdNetworkService::Find();
  return n && n->RequestClose();
}

bool AdNetwork::FinishShowingAd() {
  AdNetworkService* n = AdNetworkService::Find();
  return n && n->RequestFinish();
}

}  // namespace platform
