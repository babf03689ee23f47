#pragma once
// The picture of a booster at work (the bomb's flash over the board, the burst of extra balls).
// Made from its template by the mode controller as its child each time a booster is used; it
// lets its animated pictures play and then destroys its own object, so uses never pile up.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SkillEffect : public engine::Component {
 public:
  /// Game seconds from showing to destruction.
  float lifetime = 0.8f;

  void OnEnable() override;

 private:
  engine::Routine DestroyLater();
};
