#pragma once
// The parts of the driver's state answer that both play scenes share: points, the balls in flight,
// the objects on the board, the ball class's counters, label texts, the guide as drawn and the
// controller's turn. Used by the level and the endless driver hooks; stateless.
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
  /// The labels of either controller: the stage, the score, the two ball counts and the speed.
  template <class C>
  static json Labels(const C& c) {
    json labels = json::object();
    AddLabel(labels, c.txtStage);
    AddLabel(labels, c.txtScore);
    AddLabel(labels, c.txtSllBallStart);
    AddLabel(labels, c.txtSllBallEnd);
    AddLabel(labels, c.txtDuplicate);
    return labels;
  }
  /// Each guide segment (null when hidden) and each bounce marker (null when hidden).
  template <class C>
  static json Guide(const C& c) {
    return GuideOf({&c.lineRenderer1, &c.lineRenderer2, &c.lineRenderer3}, {&c.ballDim, &c.ballDim1, &c.ballDim2});
  }
  /// What a controller of either mode reports of its turn: the board lists, the five ball
  /// counters, the score, the turn's flags, the launch point and aim, the board's position, the
  /// balls, the objects on the board and the guide. C is GameControll or GameEndless.
  template <class C>
  static json Turn(const C& c) {
    return {{"keys", C::keysDim},
            {"values", C::valuesDim},
            {"loaded", c.loaded},
            {"slMoveNext", c.slMoveNext},
            {"levelBall", C::levelBall},
            {"skillBall", C::skillBall},
            {"otherBall", C::otherBall},
            {"adRewardBall", C::adRewardBall},
            {"vipAddBall", C::vipAddBall},
            {"score", c.score},
            {"baseScore", c.baseScore},
            {"maxScore", c.maxScore},
            {"endTurn", c.endTurn},
            {"shotBall", c.shotBall},
            {"turnEnded", c.ballEnd},
            {"stepping", c.Stepping()},
            {"posBallFirst", Point(c.posBallFirst)},
            {"direction", Point(c.direction)},
            {"totalBallNow", c.totalBallNow},
            {"ballShooted", c.ballShooted},
            {"board",
             Point(c.ObjectPooling ? engine::Vector2(c.ObjectPooling->transform().position()) : engine::Vector2{})},
            {"ball", Balls()},
            {"objects", BoardObjects()},
            {"guide", Guide(c)}};
  }

 private:
  static json GuideOf(std::initializer_list<const engine::Handle<engine::LineRenderer>*> lines,
                      std::initializer_list<const engine::Handle<engine::GameObject>*> markers);
};
