#pragma once
// The game's analytics: starts the analytics SDK with the deployment's key and channel and signs
// the player in by the device's model, keeps a lifecycle companion on its object for the SDK's
// pause, resume and end, and sends the play controllers' and panels' event pairs to the engine's
// analytics service. One component in the start scene, kept for the whole process, reached
// through `Inis`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UmengManger : public engine::Component {
 public:
  static engine::Handle<UmengManger> Inis;

  /// Becomes the one instance (or destroys a second copy), survives scene loads and adds the
  /// lifecycle companion.
  void Awake() override;
  /// Starts the SDK: key and channel, its own logging on, its device check off, the profile.
  void Start() override;
  void OnDestroy() override;

  /// The game's event pair: name alone, then name + "_level" with {"level_number": level}.
  void LevelEvent(const std::string& name, int level);
};
