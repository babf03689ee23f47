#pragma once
// A short-lived effect on the board: a blast, a laser beam, a hit flash, the extra-ball burst or
// the start flourish. Taken from its pool and activated where it is wanted, it animates its
// pictures (scale and alpha over its life) and hides itself after `lifetime` seconds. A blast's or
// beam's trigger sits on the effect's own object and keeps its full size meanwhile; only the
// pictures move. Made by the effect templates.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class TimedEffect : public engine::Component {
 public:
  /// One animated picture: its local scale and its alpha run from the first to the second value,
  /// eased out, between `begin` and `finish` (shares 0..1 of the life).
  struct Track {
    engine::Handle<engine::SpriteRenderer> picture;
    engine::Vector2 scaleFrom{1, 1}, scaleTo{1, 1};
    float alphaFrom = 1, alphaTo = 0;
    float begin = 0, finish = 1;
  };

  float lifetime = 0.3f;
  std::vector<Track> tracks;

  /// Starts the animation from its beginning and the timer that hides the effect.
  void OnEnable() override;
  /// Plays it again from its beginning where it stands, with a fresh timer (a repeat hit).
  void Restart();
  /// How many times it has been shown: a user that showed it knows it still shows for them
  /// while it is active and this count has not moved.
  int shows() const { return shows_; }
  void Update() override;
  engine::Routine HideLater();

 private:
  void Apply();
  float age_ = 0;
  int shows_ = 0;
};
