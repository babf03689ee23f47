#pragma once
// The copies of an opener's star and coin counters that a dialog shows above itself: the
// counter's pictures and labels are copied (its buttons are not: a copy only shows), moved under
// the dialog into a place the dialog's template left for them and scaled to fit it. The coin text
// that coin changes animate is the copy's child named "Text", else its first label. Stateless.
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class UiText;
}  // namespace engine

class DialogCounters {
 public:
  /// A shown copy of source in place; nullptr (place hidden) when either is missing.
  static engine::GameObject* Copy(const engine::Handle<engine::GameObject>& source,
                                  const engine::Handle<engine::RectTransform>& place);
  static engine::UiText* CoinText(const engine::Handle<engine::GameObject>& copy);
  /// The copy shows value: a dialog reads its numbers from the player data, not from a label
  /// that may not have caught up yet.
  static void Show(const engine::Handle<engine::GameObject>& copy, int value);
};
