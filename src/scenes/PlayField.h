#pragma once
// What both play scenes are built of: the camera, the star dust, the walled field with its floor
// and launch line, the bottom-line and warning triggers, the launch-point pictures, the guide,
// the booster bar with the recall group and speed label, the controller's holder with its search
// box, the scene references both controllers take, and the play area bound to a controller's touch
// handlers. Used by the level and the endless scene builders (and the demo, for its camera and
// sprites) while a scene loads; stateless.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerArea.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "scenes/TouchRipples.h"

namespace engine {
class BoxCollider2D;
class PhysicsMaterial2D;
class RectTransform;
class SpriteRenderer;
class TextMesh;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

class CheckGameEndFail;

class PlayField {
 public:
  using Material = std::shared_ptr<engine::PhysicsMaterial2D>;

  static constexpr engine::Color kLabelColor = engine::Color::Hex(0xDDE8FF);
  /// Button faces: deep enough that a white caption reads on them at 4.5:1 or more.
  static constexpr engine::Color kButtonGreen = engine::Color::Hex(0x1C7C48);
  static constexpr engine::Color kButtonBlue = engine::Color::Hex(0x2A6FD6);
  static constexpr engine::Color kButtonPurple = engine::Color::Hex(0x8B45E0);

  // ---- World ----
  static engine::GameObject* Place(const std::string& name, engine::Transform* parent, engine::Vector2 at);
  static engine::SpriteRenderer* AddSprite(engine::GameObject* o, const engine::Sprite& sprite, engine::Vector2 size,
                                           engine::Color color, int order);
  static void BuildCamera();
  /// Faint star dust with its own fixed seed, so the sky never depends on the game's seed.
  static void BuildSky();
  /// The walls, the floor tagged "bottom" with its guide surface, and the launch line.
  static void BuildField(const Material& material);
  /// The loss trigger along the launch line and the warning area above it; returns the warning.
  static engine::GameObject* BuildSensors(CheckGameEndFail*& lossOut);
  /// A ball picture at the launch point with its count label under it.
  static engine::GameObject* BuildBallPicture(const std::string& name, const std::string& labelName,
                                              engine::Handle<engine::TextMesh>& label, float alpha);
  struct Guide {
    engine::Handle<engine::LineRenderer> lines[3];
    engine::Handle<engine::GameObject> markers[3];
  };
  /// The three dotted guide segments and their bounce markers, hidden.
  static Guide BuildGuide();
  /// Guide materials by aim-assist type: plain white, silver, gold.
  static std::vector<engine::LineMaterial> GuideMaterials();
  /// The controller's object at the board's middle with the search box of the end of a turn.
  static engine::BoxCollider2D* BuildControllerHolder(const std::string& name);
  struct World {
    Material bouncy;
    CheckGameEndFail* loss = nullptr;
    engine::GameObject* warning = nullptr;
    engine::GameObject* ballStart = nullptr;
    engine::GameObject* ballEnd = nullptr;
    engine::Handle<engine::TextMesh> startLabel, endLabel;
    Guide guide;
  };
  /// The world both play scenes open with, in this order: the collision matrix, the camera, the
  /// sky, the field of bouncy material, the sensors, the two ball pictures (the end one hidden)
  /// and the guide.
  static World BuildWorld();

  // ---- Screen ----
  static engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                         engine::Vector2 at, engine::Vector2 size);
  static engine::UiText* AddUiText(engine::GameObject& o, const std::string& text, float size, engine::Color color);
  static engine::UiImage* AddUiImage(engine::GameObject& o, const engine::Sprite& sprite, engine::Color color,
                                     bool catchesPointer = false);
  struct BoosterBar {
    engine::Handle<engine::GameObject> shootGroup, comeBackGroup, x2;
    engine::Handle<engine::UiText> duplicate;
  };
  /// The three booster buttons with their badges (between turns) and the recall group with the
  /// speed label and the speed-up sign (during a volley), along the bottom edge.
  static BoosterBar BuildBoosterBar(engine::Transform* canvas);
  /// Keeps the HUD on canvas and the world's view out of the banner's band: the layout leaves the
  /// banner's top band free, and the whole screen moves up into it while the banner is at the bottom.
  static void KeepClearOfBanner(engine::GameObject& canvas);

  /// Gives controller c (GameControll or GameEndless) what both modes take from the scene: the
  /// grid, the search box, the stage and score labels, the world's pictures and guide, the
  /// booster bar, the warning, the end panels and the boosters' templates.
  template <class C>
  static void WireController(C& c, const World& world, engine::BoxCollider2D* searchBox,
                             const engine::Handle<engine::UiText>& stage, const engine::Handle<engine::UiText>& score,
                             const BoosterBar& bar, engine::GameObject* panelEndgame,
                             engine::GameObject* panelContinue);

  /// The play area over the field, its press, drag and release bound to the controller,
  /// with a ripple at every press.
  template <class C>
  static void BindPlayArea(C* controller) {
    auto* area = Place("PlayArea", nullptr, {})->AddComponent<engine::PointerArea>();
    area->localRect = engine::Rect{-5.4f, -7.f, 10.8f, 13.2f};
    BindPointer(area->onPress, controller, [](C& c) { c.PointerDown(); });
    BindPointer(area->onDrag, controller, [](C& c) { c.PointerDrag(); });
    BindPointer(area->onRelease, controller, [](C& c) { c.PointerUp(); });
    TouchRipples::Attach(*area);
  }
  template <class C, class Call>
  static void BindPointer(engine::UiEvent<const engine::PointerEventData&>& event, C* controller, Call call) {
    event.AddListener([c = engine::Handle<C>(controller), call] {
      if (c) call(*c);
    });
  }
};
