#pragma once
// The driver's view of the counters a dialog copied from its opener: the numbers they show and
// the coin flight on the coin copy (null where the dialog has no copy).
#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class CounterCopyJson {
 public:
  static nlohmann::json Of(const engine::Handle<engine::GameObject>& star,
                           const engine::Handle<engine::UiText>& goldText);
};
