#pragma once
// Scene data of a yes-or-no question (the pause panel's retry and menu confirmations, the menu's
// exit confirmation): a dimmed full-screen root built closed, a rounded box with its close
// button, the question over an orange "yes" and a green "no" button. Stateless.
#include <string>

namespace engine {
class Button;
class GameObject;
class Transform;
class UiText;
}  // namespace engine

class ConfirmPanel {
 public:
  struct Parts {
    engine::GameObject* root;
    engine::UiText *title, *yes, *no;
    engine::Button *yesButton, *noButton, *close;
  };
  /// The question `name` under layer, its two buttons named yesName and noName; the texts are
  /// left empty for the panel's component to fill in the player's language.
  static Parts Build(const std::string& name, engine::Transform* layer, const char* yesName, const char* noName);
};
