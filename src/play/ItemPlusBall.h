#pragma once
// The extra-ball pickup: a ring showing "+N" on the board. The first ball through it takes it:
// its cell becomes 0, the level gains a ball for the coming volleys. A pooled object placed by
// the controller with value and stt set before activation.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class TextMesh;
}  // namespace engine

class ItemPlusBall : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody2D> rgb;
  engine::Handle<engine::TextMesh> text;
  /// Already taken.
  bool active = false;
  /// The cell index in the board lists.
  int stt = 0;
  /// The number shown after "+".
  int value = 1;
  /// The ring picture that pulses.
  engine::Handle<engine::GameObject> ring;

  /// The label "+" followed by value.
  void ShowValue();

  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// The ring's slow pulse.
  void Update() override;

 private:
  void Take();
  float age_ = 0;
};
