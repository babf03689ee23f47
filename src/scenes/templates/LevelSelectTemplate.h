#pragma once
// The level select's template "Prefab/levelselect": a full screen of its own (the night-blue
// backdrop) with the title, the star and coin counters and the close button along the top, the
// scrolling grid of level cells below, and the loading panel that covers everything once a level
// is chosen. Registered at start-up; opened with GameManager::ShowUI inside the screen that
// shows it.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelSelectTemplate {
 public:
  /// The top edge of the header (title, counters, close button), clear of the grid's frame.
  static constexpr float kHeaderTop = -200;
  /// The grid's view: its top edge under the header and its bottom margin (canvas units).
  static constexpr float kViewTop = -360;
  static constexpr float kViewBottom = 60;
  static constexpr float kViewWidth = 1000;
  /// A cell's side and the distance between cell centres along a row.
  static constexpr float kCell = 176;
  static constexpr float kColumnPitch = 196;
  static constexpr float kRowPitch = 210;

  static void Register();
  static engine::GameObject* Build(engine::Transform* parent);
};
