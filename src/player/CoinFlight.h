#pragma once
// The coin flight that a coin label's object may carry. When coins are added with a start image,
// the wallet looks for this component beside the label and starts it; the screens' coin effect
// implements it (the wallet sits below the screens and knows only this interface).
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

class CoinFlight : public engine::Component {
 public:
  /// Flies a coin from startObject to the label; close (may be empty) runs when it arrives.
  virtual void Fly(engine::UiImage* startObject, std::function<void()> close) = 0;
};
