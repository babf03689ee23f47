#pragma once
// One cell of a level-select list: the level's number, its lock or its stars, and the highlight
// of the newest unlocked level; pressing an open cell chooses the level and shows the loading
// screen. A component on each cell of the screen that lists the levels; SetData fills it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class SelectLevel : public engine::Component {
 public:
  /// The highest level the player may open, shared by every cell; 1 until the record is read.
  static int levelUnlock;

  int level = 0;
  engine::Handle<engine::UiText> txtLevel;
  engine::Handle<engine::UiImage> bg;
  engine::Sprite bgOn, bgOff;
  engine::Handle<engine::GameObject> imgLock;
  std::vector<engine::Handle<engine::UiImage>> stars;
  engine::Sprite starOn, starOff;
  engine::Handle<engine::Button> button;
  /// The highlight of the newest unlocked level.
  engine::Handle<engine::GameObject> effect;
  /// The loading screen, which then opens the level scene.
  engine::Handle<engine::GameObject> panelLoading;

  /// Shows level `index`: locked beyond levelUnlock, else open with its best stars lit.
  void SetData(int index);
  /// Chooses this cell's level and shows the loading screen.
  void Level();

 private:
  void ShowLocked();
  void ShowOpen(int index);
};
