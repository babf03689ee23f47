/*
 * Passes the engine's pause, resume and quit callbacks to the analytics agent, one call for each.
 */
#include "services/AnalyticsLifecycle.h"

#include "platform/analytics/AnalyticsAgent.h"

void AnalyticsLifecycle::OnApplicationPause(bool paused) {
  if (paused) {
    platform::AnalyticsAgent::OnPause();
  } else {
    platform::AnalyticsAgent::OnResume();
  }
}

void AnalyticsLifecycle::OnApplicationQuit() { platform::AnalyticsAgent::OnKillProcess(); }
