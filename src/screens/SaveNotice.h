#pragma once
// The small notice that stays on screen while the player's progress cannot reach the disk (a
// full disk, a read-only data folder): the player learns it while there is still time to make
// room, instead of finding old progress at the next start. A component on a kept canvas object;
// the strip it shows and hides (holding the label) is a child of that object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "player/GameData.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class SaveNotice : public engine::Component {
 public:
  engine::Handle<engine::GameObject> strip;
  engine::Handle<engine::UiText> label;

  void Start() override;
  /// Follows GameData's save state; the label changes only when the state does.
  void Update() override;

  /// The text of the notice (the language table's key) for a save state; empty for None.
  static const char* TextOf(GameData::SaveTrouble trouble);

 private:
  void Show(GameData::SaveTrouble trouble);

  GameData::SaveTrouble shown_ = GameData::SaveTrouble::None;
};
