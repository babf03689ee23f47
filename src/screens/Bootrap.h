#pragma once
// The start-up object of the start scene: it survives scene loads and stands for the process's
// start-up; the splash beside it goes on to the menu. One per process.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Bootrap : public engine::Component {
 public:
  static engine::Handle<Bootrap> instance;

  void Awake() override;
  void OnDestroy() override;
};
