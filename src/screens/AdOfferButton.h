#pragma once
// Keeps an ad offer's button pressable only while the rewarded ad it would show is ready, so that
// a press never goes unanswered (the endless scene's extra-balls button). A component on the
// button's object; it checks the ad wrapper every frame.
#include <string>

#include "engine/core/Component.h"

class AdOfferButton : public engine::Component {
 public:
  /// The rewarded ad unit the button shows (one of admob's unit ids).
  std::string adUnitId;

  void Update() override;
};
