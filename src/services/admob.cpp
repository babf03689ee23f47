#include "services/admob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Handle<admob> admob::Inis;

void admob::Awake() {
  if (Inis && Inis.get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  Inis = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void admob::OnDestroy() {
  if (Inis.get() == this) Inis.reset();
}

bool admob::IsLoad(const std::string& /*adid*/) const { return false; }

// No ad is ever ready: nothing shows and the handler is never called, as with an unfilled ad.
void admob::ShowReawrdAd(const std::string& /*adid*/, RewardHandler /*e*/) {}

void admob::ShowGameBanner() { LogOnce(saidBanner_, "banner"); }
void admob::ShowGameEndBanner() { LogOnce(saidBanner_, "banner"); }
void admob::HideBanner() { LogOnce(saidBanner_, "banner"); }
void admob::ShowInterstitialAd() { LogOnce(saidInterstitial_, "interstitial"); }

void admob::LogOnce(bool& said, const char* what) {
  if (said) return;
  said = true;
  engine::Log::Info(std::string("admob: no ad network in this build; the ") + what + " stays hidden");
}
