#pragma once
// Plays the running game by simulated input and reads its state, in frames of exactly 1/60 s.
// The headless loop uses it through JsonDriver, integration tests call it directly. It borrows the
// engine that GameApp started; create it after GameApp::Start and drop it before GameApp::Stop.
// Failures throw DriverError; the game itself is left as it was.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

class Driver {
 public:
  using Json = nlohmann::json;
  enum class PointerPhase { Down, Drag, Up, Exit };
  struct UntilResult {
    bool ok;               // the condition held
    float t;               // game time when the wait ended
    bool stopped = false;  // cut short by a stop signal
  };
  static constexpr float kFrameSeconds = 1.f / 60.f;

  /// Registers the driver's own conditions ("scene:NAME", "object:NAME_OR_PATH"). GameApp calls it.
  static void RegisterBuiltInConditions();
  /// "down", "drag", "up", "exit"; throws DriverError for anything else.
  static PointerPhase ParsePointerPhase(const std::string& phase);

  /// Runs n frames (n >= 0) and returns the game time after them; a stop signal ends the run
  /// after the frame in progress.
  float Frames(int n);
  /// Runs frames until the named condition holds (checked before every frame, so a condition that
  /// already holds costs no frame) or maxSeconds of game time have passed. While the game's time
  /// is stopped (time scale 0) the frames' unscaled time counts instead, so a wait always ends.
  /// A stop signal ends the wait after the frame in progress. Throws DriverError for an unknown
  /// condition.
  UntilResult Until(const std::string& condition, float maxSeconds);
  /// A pointer event at a world position, delivered as a touch at that point of the screen would
  /// be (to the topmost control there, else to the pointer area). Runs one frame to deliver it.
  void Pointer(PointerPhase phase, engine::Vector2 world);
  /// The mouse wheel turned by notches (positive away from the user) with the pointer at a world
  /// position, delivered as the window would. Runs one frame to deliver it.
  void Wheel(engine::Vector2 world, float notches);
  /// Clicks the active, interactable button of the object with that name or slash path.
  void Click(const std::string& nameOrPath);
  /// "back" (Escape / the Android back key), delivered in one frame. Throws for other keys.
  void Key(const std::string& key);
  /// {"scene", "build_index", "t", "frame", "time_scale"} plus every DriverState contributor.
  Json State() const;
  /// Every active object: {"name", "path", "x", "y"}, with "text" for labels and "button" (its
  /// interactable flag) for buttons, in scene order with children after their parent.
  Json Tree() const;
  /// Draws the current frame into a PNG file; throws DriverError when no renderer can be made.
  /// Returns {"path", "width", "height"}.
  Json Screenshot(const std::string& path);
  /// Runs a registered operation (DriverOps) on the object with that name or path; className
  /// narrows the search to one component class. Returns the operation's result.
  Json Call(const std::string& nameOrPath, const std::string& op, const Json& args, const std::string& className = "");
};
