#pragma once
// The parts of the driver's state answer that both play scenes share: points, the balls in flight,
// the objects on the board, the ball class's counters, label texts and the guide as drawn. Used by
// the level and the endless driver hooks; stateless.
#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class GameObject;
}  // namespace engine

class PlayStateJson {
 public:
  using json = nlohmann::json;

  static json Point(engine::Vector2 p);
  /// Balls of the ball pool that are active.
  static int ActiveBalls();
  /// Every board object on the board: its pool, cell, number and position.
  static json BoardObjects();
  /// The ball class's shared counters and the balls in flight.
  static json Balls();
  /// Adds the label's text under its object's name when the label exists.
  template <class Label>
  static void AddLabel(json& labels, const engine::Handle<Label>& label) {
    if (label) labels[label->gameObject().name()] = label->text;
  }
  /// Each guide segment (null when hidden) and each bounce marker (null when hidden).
  template <class C>
  static json Guide(const C& c) {
    return GuideOf({&c.lineRenderer1, &c.lineRenderer2, &c.lineRenderer3}, {&c.ballDim, &c.ballDim1, &c.ballDim2});
  }

 private:
  static json GuideOf(std::initializer_list<const engine::Handle<engine::LineRenderer>*> lines,
                      std::initializer_list<const engine::Handle<engine::GameObject>*> markers);
};
