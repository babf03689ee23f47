#pragma once
// An object that hides itself a while after it is shown (the speed-up badge), and may play the
// laser sound as it appears while the sound switch is on. A component on the object it hides.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}  // namespace engine

class AutoOff : public engine::Component {
 public:
  /// Whether the object plays audioLazer when it is shown.
  bool lazer = false;
  engine::Handle<engine::AudioSource> audioLazer;
  /// Whether the object hides itself, and after how many game seconds.
  bool offTime = true;
  float timeOff = 1.f;

  void OnEnable() override;
  /// Hides the object at once.
  void Off();

 private:
  engine::Routine HideLater();
};
