#pragma once
// An object that destroys itself deathtimer seconds of its active life after it was made. The
// count goes on where it stopped when the object is shown again. A component on the object.
#include "engine/core/Component.h"

class destroyMe : public engine::Component {
 public:
  /// Seconds counted so far, and the count at which the object goes.
  float timer = 0;
  float deathtimer = 1;

  void Update() override;
};
