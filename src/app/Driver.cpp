/*
 * Turns driver commands into simulated input, game frames and JSON answers. Driver keeps no data
 * of its own; what it reads and changes belongs to the engine and the game. Frames, Until,
 * Pointer, Wheel and Key advance the game through GameApp::Frame, whereas Click, Call, State, Tree
 * and Screenshot run no frame themselves. Click, Call and two of the built-in conditions find
 * their target through FindObject, so the same naming rules hold for all of them.
 * RegisterBuiltInConditions has to run before Until can find those conditions.
 */
#include "app/Driver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "app/GameApp.h"
#include "app/StopSignal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"

using engine::GameObject;
using Json = Driver::Json;

namespace {

// Active objects of the scene and of the set that survives loads, parents before children.
void ForEachActiveObject(const std::function<void(GameObject&)>& visit) {
  // Testing activeSelf is enough because the walk starts at the roots: an inactive parent stops it
  // before its children are reached.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf() || o.IsDestroying()) return;
    visit(o);
    for (engine::Transform* child : o.transform().children()) walk(child->gameObject());
  };
  for (engine::Scene* scene : {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::PersistentScene()})
    for (GameObject* root : scene->GetRootGameObjects()) walk(*root);
}

// A slash decides the meaning. "Play" matches any object of that name, while "Menu/Play" matches
// only an object whose complete path is exactly that, not one that merely ends in it.
bool Matches(const GameObject& o, const std::string& nameOrPath) {
  return nameOrPath.find('/') == std::string::npos ? o.name() == nameOrPath : o.Path() == nameOrPath;
}

// The first active object with that name or path for which accept holds.
GameObject* FindObject(const std::string& nameOrPath, const std::function<bool(GameObject&)>& accept) {
  GameObject* found = nullptr;
  // The walk cannot be stopped early, so the test on found keeps the first match and skips accept
  // for everything after it.
  ForEachActiveObject([&](GameObject& o) {
    if (!found && Matches(o, nameOrPath) && accept(o)) found = &o;
  });
  return found;
}

// Where a pointer would have to go to touch the object: a UI element's rect centre, else the
// object's own position, in world units.
engine::Vector2 WorldPoint(GameObject& o) {
  // A RectTransform without a canvas has no canvas rect to use, so such an object falls through to
  // its own position. With no main camera, the rect centre goes through screen coordinates
  // instead.
  if (auto* rect = o.GetComponent<engine::RectTransform>(); rect && rect->canvas()) {
    if (engine::Camera* cam = engine::Camera::main()) return cam->CanvasToWorldPoint(rect->CanvasRect().center());
    return engine::Input::ScreenToWorld(engine::Input::CanvasToScreen(rect->CanvasRect().center()));
  }
  return engine::Vector2(o.transform().position());
}

Json RectJson(const engine::Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }

// A UI label's font size as its box fits it and its drawn size there, in canvas units.
void DescribeFit(const engine::UiText& text, const engine::Rect& box, Json& node) {
  // Text can be measured only with a renderer; without one, both fields are simply missing from
  // the node.
  engine::RenderSystem* system = engine::RenderSystem::Active();
  if (!system) return;
  // The size is measured at the fitted font size, so it shows what is drawn and not what the label
  // asked for. A label that does not wrap passes width 0.
  const float size = text.FittedFontSize({box.width, box.height});
  const engine::Vector2 m =
      system->MeasureScreenText(text.text, size, text.weight, text.wrap ? box.width : 0, text.outlineWidth);
  node["font_size"] = size;
  node["text_size"] = Json::array({m.x, m.y});
}

// The canvas box of a world picture or label centred on its object, so that screen layouts can
// be checked against what the world draws under them.
std::optional<engine::Rect> WorldBox(GameObject& o) {
  const engine::Camera* cam = engine::Camera::main();
  engine::RenderSystem* system = engine::RenderSystem::Active();
  if (!cam || !system) return std::nullopt;
  const engine::Vector3 scale = o.transform().lossyScale();
  engine::Vector2 size;
  // A sprite takes precedence over a text on the same object. A disabled component is ignored, and
  // so is an empty text, which would have no useful box.
  if (auto* sprite = o.GetComponent<engine::SpriteRenderer>(); sprite && sprite->enabled()) {
    size = sprite->DrawSize();
  } else if (auto* text = o.GetComponent<engine::TextMesh>(); text && text->enabled() && !text->text.empty()) {
    // The text is measured at its canvas size and the result divided back into world units. If one
    // unit spans 100 canvas units, a font size of 0.5 is measured at 50, and a measured width of
    // 200 becomes 2 units.
    const float canvasPerUnit = cam->WorldToCanvasPoint({1, 0}).x - cam->WorldToCanvasPoint({0, 0}).x;
    size = system->MeasureScreenText(text->text, text->fontSize * canvasPerUnit, text->weight) / canvasPerUnit;
    if (text->maxWidth > 0) size.x = std::min(size.x, text->maxWidth);
  } else {
    return std::nullopt;
  }
  const engine::Vector2 p(o.transform().position());
  // A mirrored object has a negative scale; the absolute value keeps the half size positive.
  const engine::Vector2 half{std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
  // Two opposite corners are projected, then sorted by min and abs. The result is a proper rect
  // even where the canvas and world axes run in opposite directions.
  const engine::Vector2 a = cam->WorldToCanvasPoint(p - half), b = cam->WorldToCanvasPoint(p + half);
  return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Json Describe(GameObject& o) {
  const engine::Vector2 p = WorldPoint(o);
  Json node = {{"name", o.name()}, {"path", o.Path()}, {"x", p.x}, {"y", p.y}};
  if (o.tag() != "Untagged") node["tag"] = o.tag();
  if (auto* text = o.GetComponent<engine::UiText>(); text && text->enabled()) node["text"] = text->text;
  // Writes the same key as the UI label above, so an object with both enabled reports the TextMesh
  // text.
  if (auto* text = o.GetComponent<engine::TextMesh>(); text && text->enabled()) node["text"] = text->text;
  if (auto* button = o.GetComponent<engine::Button>()) node["button"] = button->IsInteractable();
  if (auto* slider = o.GetComponent<engine::Slider>()) node["slider"] = slider->value();
  // A node gets either rect or box, never both: rect for elements on a canvas, box for world
  // pictures and labels that WorldBox can measure.
  if (auto* rect = o.GetComponent<engine::RectTransform>(); rect && rect->canvas()) {
    const engine::Rect r = rect->CanvasRect();
    node["rect"] = RectJson(r);
    if (auto* text = o.GetComponent<engine::UiText>(); text && text->enabled() && !text->text.empty())
      DescribeFit(*text, r, node);
  } else if (const std::optional<engine::Rect> box = WorldBox(o)) {
    node["box"] = RectJson(*box);
  }
  return node;
}

}  // namespace

void Driver::RegisterBuiltInConditions() {
  DriverConditions::Register("scene", "scene:NAME: the active scene is NAME", [](const std::string& name) {
    return engine::SceneManager::GetActiveScene().name() == name;
  });
  DriverConditions::Register("object", "object:NAME_OR_PATH: an active object has that name or path",
                             [](const std::string& nameOrPath) {
                               return FindObject(nameOrPath, [](GameObject&) { return true; }) != nullptr;
                             });
  DriverConditions::Register("button", "button:NAME_OR_PATH: that button is active and interactable",
                             [](const std::string& nameOrPath) {
                               // The button test is part of the search, so a disabled button does
                               // not hide a later one of the same name that can be pressed.
                               return FindObject(nameOrPath, [](GameObject& o) {
                                        auto* b = o.GetComponent<engine::Button>();
                                        return b && b->IsInteractable();
                                      }) != nullptr;
                             });
}

Driver::PointerPhase Driver::ParsePointerPhase(const std::string& phase) {
  if (phase == "down") return PointerPhase::Down;
  if (phase == "drag") return PointerPhase::Drag;
  if (phase == "up") return PointerPhase::Up;
  if (phase == "exit") return PointerPhase::Exit;
  throw DriverError("pointer phase must be down, drag, up or exit, not \"" + phase + "\"");
}

float Driver::Frames(int n) {
  // The signal is tested before each frame, so one that is already raised runs none.
  for (int i = 0; i < n && !StopSignal::raised(); ++i) GameApp::Frame(kFrameSeconds);
  return engine::Time::time();
}

Driver::UntilResult Driver::Until(const std::string& condition, float maxSeconds) {
  std::string argument;
  // Find also fills argument, the text that the condition is then called with, such as the scene
  // name in "scene:NAME".
  const DriverConditions::Condition* holds = DriverConditions::Find(condition, argument);
  if (!holds) throw DriverError("unknown condition \"" + condition + "\" (see {\"cmd\":\"help\"})");
  float waited = 0;
  // The condition is tested before the time limit, so one that comes true in the last allowed
  // frame still counts. With maxSeconds 0 it is tested once and no frame runs. At normal speed a
  // limit of 0.04 takes three frames, since two add up to only about 0.033. When the limit and a
  // stop signal coincide, the limit is reported and stopped stays false.
  while (!(*holds)(argument)) {
    if (waited >= maxSeconds) return {false, engine::Time::time()};
    if (StopSignal::raised()) return {false, engine::Time::time(), true};
    GameApp::Frame(kFrameSeconds);
    const float dt = engine::Time::deltaTime();
    waited += dt > 0 ? dt : engine::Time::unscaledDeltaTime();
  }
  return {true, engine::Time::time()};
}

void Driver::Pointer(PointerPhase phase, engine::Vector2 world) {
  // The phases are mapped one by one, so the two enums need not list their values in the same
  // order, and Driver.h does not have to include the input header.
  engine::PointerPhase enginePhase = engine::PointerPhase::Down;
  switch (phase) {
    case PointerPhase::Down: enginePhase = engine::PointerPhase::Down; break;
    case PointerPhase::Drag: enginePhase = engine::PointerPhase::Drag; break;
    case PointerPhase::Up: enginePhase = engine::PointerPhase::Up; break;
    case PointerPhase::Exit: enginePhase = engine::PointerPhase::Exit; break;
  }
  engine::Input::InjectPointerAtWorld(enginePhase, world);
  GameApp::Frame(kFrameSeconds);
}

void Driver::Wheel(engine::Vector2 world, float notches) {
  engine::Input::InjectWheelAtWorld(world, notches);
  GameApp::Frame(kFrameSeconds);
}

void Driver::Click(const std::string& nameOrPath) {
  GameObject* o = FindObject(nameOrPath, [](GameObject& candidate) {
    auto* b = candidate.GetComponent<engine::Button>();
    return b && b->IsInteractable();
  });
  if (!o) throw DriverError("no active, interactable button named \"" + nameOrPath + "\"");
  // Calls the button directly, without a pointer event or a hit test, so a control lying over it
  // makes no difference. Use Pointer to test what a touch would reach. No frame runs here either,
  // so effects that need one show only after Frames or Until.
  o->GetComponent<engine::Button>()->Click();
}

void Driver::Key(const std::string& key) {
  if (key != "back") throw DriverError("unknown key \"" + key + "\" (the driver knows \"back\")");
  engine::Input::InjectBackKey();
  GameApp::Frame(kFrameSeconds);
}

Json Driver::State() const {
  const engine::Scene& scene = engine::SceneManager::GetActiveScene();
  Json state = {{"scene", scene.name()},
                {"build_index", scene.buildIndex()},
                {"t", engine::Time::time()},
                {"frame", engine::Time::frameCount()},
                {"time_scale", engine::Time::timeScale()}};
  // Runs last, adding the registered contributors' parts to the basic fields set above.
  DriverState::Fill(state);
  return state;
}

Json Driver::Tree() const {
  Json objects = Json::array();
  ForEachActiveObject([&](GameObject& o) { objects.push_back(Describe(o)); });
  return objects;
}

Json Driver::Screenshot(const std::string& path) {
  engine::RenderSystem* render = engine::RenderSystem::Active();
  if (!render) throw DriverError("no renderer in this run");
  // Captures without advancing the game, so the picture belongs to the same moment as a State call
  // made next to it.
  auto image = render->CaptureFrame();
  if (!image) throw DriverError("no renderer can draw here (no display and no offscreen video driver)");
  if (!engine::ImageIO::SavePng(*image, path)) throw DriverError("cannot write " + path);
  return {{"path", path}, {"width", image->width()}, {"height", image->height()}};
}

Json Driver::Call(const std::string& nameOrPath, const std::string& op, const Json& args,
                  const std::string& className) {
  // Accepts the first active object that matches, whether or not it has the operation. Namesakes
  // further on are not tried, so a full path is the surer way to reach a certain object.
  GameObject* o = FindObject(nameOrPath, [](GameObject&) { return true; });
  if (!o) throw DriverError("no active object named \"" + nameOrPath + "\"");
  auto result = DriverOps::Invoke(*o, className, op, args);
  // An empty result means that no such operation was found. An operation that ran and answered
  // null still has a value here and is returned as JSON null.
  if (!result)
    throw DriverError("\"" + nameOrPath + "\" has no operation \"" + (className.empty() ? "" : className + ".") + op +
                      "\" (see {\"cmd\":\"help\"})");
  return *result;
}
