#pragma once
// The UI presenter: creates a dialog from its template ("Prefab/shop") and places it inside the
// screen that opened it. A plain object, not a component; one instance for the whole process,
// created on first use.
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

class GameManager {
 public:
  static GameManager* getInstance();

  /// Makes tUI a child of tparent with local scale 1 and local position 0, so a dialog built to
  /// stretch over its parent covers the screen that opened it.
  void ShowUIToParent(engine::GameObject* tUI, engine::GameObject* tparent);
  /// Creates the dialog of the template at path and shows it inside parent. A dialog that this
  /// build does not have yet logs one line and gives nullptr; nothing else happens.
  engine::GameObject* ShowUI(const std::string& path, engine::GameObject* parent);

 private:
  GameManager() = default;
};
