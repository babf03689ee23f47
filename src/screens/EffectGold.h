#pragma once
// The coin that flies to a coin counter when coins are added: it rises a little from where the
// coins were won, then flies to the counter's icon, slowing as it arrives, and runs the caller's
// end callback when it lands. Sits on the counter's text object, where the wallet finds it.
// Positions are canvas units (the 0.8 units of rise and 0.01 units of speed margin are world
// units, scaled to the canvas).
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "player/CoinFlight.h"

namespace engine {
class GameObject;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

class EffectGold : public CoinFlight {
 public:
  /// Canvas units per world unit: the camera shows 10.75 world units across the 1080 canvas units.
  static float CanvasPerWorld();
  /// The rise of the first phase, in world units.
  static constexpr float kRise = 0.8f;

  /// Puts a coin flight on a coin counter's label: the coin, of coinSize canvas units, is drawn
  /// as the last child of layer (above what layer holds so far) and lands on landing.
  static EffectGold* Attach(engine::UiText& label, engine::GameObject* landing, engine::Transform& layer,
                            engine::Vector2 coinSize);

  /// The flying coin, hidden between flights.
  engine::Handle<engine::UiImage> img;
  /// Where the coin lands: the counter's icon.
  engine::Handle<engine::GameObject> endTransform;
  engine::Vector3 startPos, endPos1, endPos2;
  bool end1 = false, end2 = false;
  std::function<void()> doClose;

  void OnEnable() override;
  /// Hides the coin, upright.
  void Reset();
  /// Starts a flight from startObject (its picture and place), ending any flight under way;
  /// close (may be empty) runs when the coin lands.
  void Fly(engine::UiImage* startObject, std::function<void()> close) override;
  /// A flight is under way (until the frame after the landing).
  bool flying() const { return flight_.running(); }

 private:
  engine::Routine Flight();
  /// Moves the coin one frame toward target; true once it is there.
  bool StepTowards(engine::Vector3 target);
  /// Puts the coin at a canvas point and shows it.
  void Show(engine::Vector3 canvasPoint);

  engine::Vector3 position_;
  engine::RoutineHandle flight_;
};
