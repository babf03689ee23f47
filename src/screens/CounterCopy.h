#pragma once
// The copy of an opener's star or coin counter that a dialog shows above itself: the counter's
// pictures and labels rebuilt under the dialog at the same place on the canvas, on a pill of its
// own so it reads over the dimmed screen. The coin copy's label ("Text", else its first label)
// carries the coin flight, which lands on the copy's icon ("Icon", else its first picture).
// A dialog whose template left a place for a counter (a pill above its box) gets the copy centred
// in that place and scaled to fit it instead. Only the look is copied: the copy catches no
// pointer. Stateless.
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
class UiText;
}  // namespace engine

class EffectGold;

namespace engine {
class RectTransform;
}  // namespace engine

class CounterCopy {
 public:
  struct Copy {
    engine::GameObject* counter = nullptr;
    /// The label that the coin counter animation updates.
    engine::UiText* text = nullptr;
    /// The coin flight on that label (coin counters only).
    EffectGold* flight = nullptr;
  };
  /// A shop-like dialog's two copies: stars and coins.
  struct Counters {
    engine::GameObject* star = nullptr;
    engine::GameObject* gold = nullptr;
    /// The coin copy's label, which the coin counter animation updates.
    engine::UiText* goldText = nullptr;
  };

  /// A copy of original under dialog, shown (in place when given); empty when there is no
  /// original, and then the place is hidden.
  static Copy Of(engine::GameObject* original, engine::Transform& dialog, engine::RectTransform* place = nullptr);
  /// The same, with the coin flight on its label; the flying coin is drawn above the dialog.
  static Copy OfCoins(engine::GameObject* original, engine::Transform& dialog, engine::RectTransform* place = nullptr);
  /// The star copy and the coin copy in their places, their labels showing the player's own
  /// numbers rather than the opener's labels, which may not have caught up yet.
  static Counters OfPlayer(engine::GameObject* star, engine::GameObject* gold, engine::Transform& dialog,
                           engine::RectTransform* starPlace, engine::RectTransform* goldPlace);
};
