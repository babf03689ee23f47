#pragma once
// Tells the analytics SDK when the application goes to the background, comes back and quits, so
// that it can close and reopen its sessions. Added by UmengManger to its own object, so it is kept
// across scenes with it; runs on the engine's application callbacks.
#include "engine/core/Component.h"

class AnalyticsLifecycle : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};
