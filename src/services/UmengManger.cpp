/*
 * Brings up the analytics SDK in two steps, the singleton and its companion in Awake and the SDK
 * itself in Start, then forwards level events.
 */
#include "services/UmengManger.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"
#include "platform/DeviceInfo.h"
#include "platform/analytics/AnalyticsAgent.h"
#include "platform/analytics/EngineAnalytics.h"
#include "services/AnalyticsLifecycle.h"
#include "services/ServiceSettings.h"

engine::Handle<UmengManger> UmengManger::Inis;

void UmengManger::Awake() {
  // A rejected second copy leaves here, before it could add a lifecycle companion of its own.
  if (!engine::KeepSingleton(*this, Inis)) return;
  gameObject().AddComponent<AnalyticsLifecycle>();
}

void UmengManger::Start() {
  const ServiceSettings settings = ServiceSettings::Load();
  platform::AnalyticsAgent::Init(settings.analyticsAppKey, settings.analyticsChannel);
  platform::AnalyticsAgent::SetLogEnabled(true);
  platform::AnalyticsAgent::SetCheckDevice(false);
  platform::AnalyticsAgent::ProfileSignIn(platform::DeviceInfo::Model());
}

void UmengManger::OnDestroy() { engine::ForgetSingleton(*this, Inis); }

void UmengManger::LevelEvent(const std::string& name, int level) {
  platform::EngineAnalytics::CustomEvent(name);
  // For example, name "win" with level 5 sends "win", then "win_level" carrying level_number 5.
  platform::EngineAnalytics::CustomEvent(name + "_level", {{"level_number", level}});
}
