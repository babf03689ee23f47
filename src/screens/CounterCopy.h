#pragma once
// The copy of an opener's star or coin counter that a dialog shows above itself: the counter's
// pictures and labels rebuilt under the dialog at the same place on the canvas, on a pill of its
// own so it reads over the dimmed screen. The coin copy's label ("Text", else its first label)
// carries the coin flight, which lands on the copy's icon ("Icon", else its first picture).
// Only the look is copied: the copy catches no pointer. Stateless.
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
class UiText;
}  // namespace engine

class EffectGold;

class CounterCopy {
 public:
  struct Copy {
    engine::GameObject* counter = nullptr;
    /// The label that the coin counter animation updates.
    engine::UiText* text = nullptr;
    /// The coin flight on that label (coin counters only).
    EffectGold* flight = nullptr;
  };

  /// A copy of original under dialog, shown; empty when there is no original.
  static Copy Of(engine::GameObject* original, engine::Transform& dialog);
  /// The same, with the coin flight on its label; the flying coin is drawn above the dialog.
  static Copy OfCoins(engine::GameObject* original, engine::Transform& dialog);
};
