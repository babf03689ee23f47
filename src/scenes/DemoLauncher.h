#pragma once
// The demo's launch point and its volley: the player drags on the field to aim (a dotted guide
// to the first bounce and past it), releases to launch every ball one after another, and the
// balls gather where the first one came back, which becomes the next launch point. Sits on the
// "Launcher" object of the demo scene; its pointer handlers are bound to the field's PointerArea.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/input/PointerEventData.h"
#include "scenes/DemoLayout.h"

namespace engine {
class GameObject;
class LineRenderer;
class TextMesh;
}  // namespace engine

class DemoBall;

class DemoLauncher : public engine::Component {
 public:
  // Set by the scene builder.
  std::vector<engine::Handle<DemoBall>> balls;
  engine::Handle<engine::LineRenderer> guideToBounce;     // launch point to the first surface
  engine::Handle<engine::LineRenderer> guideAfterBounce;  // the first bounce to the next surface
  engine::Handle<engine::GameObject> bounceMarker;        // a ghost ball at the first bounce
  engine::Handle<engine::TextMesh> countLabel;            // "x15" under the launch point

  // Pointer handlers of the field.
  void PointerDown(const engine::PointerEventData& e);
  void PointerDrag(const engine::PointerEventData& e);
  void PointerUp(const engine::PointerEventData& e);
  void PointerExit(const engine::PointerEventData& e);

  /// Aims at a world point: false (and nothing changes) when it is too close to the launch line
  /// or a volley is out. Steep aims are kept at least kMinAimDegrees above the horizon.
  bool AimAt(engine::Vector2 world);
  /// Launches the volley along the current aim; false when not aiming.
  bool Launch();
  /// Drops the aim without launching.
  void CancelAim();

  /// No volley is out: every ball rests at the launch point.
  bool BallsHome() const;
  bool aiming() const { return aiming_; }
  engine::Vector2 launchPoint() const { return launchPoint_; }
  engine::Vector2 direction() const { return direction_; }
  /// Where the balls of the volley out now gather (the first to land decides it).
  engine::Vector2 gatherPoint() const { return gatherPoint_; }
  int volleys() const { return volleys_; }
  /// The guide's first and second surface points (valid while aiming and hit).
  engine::Vector2 firstBounce() const { return firstBounce_; }
  bool guideHit() const { return guideHit_; }

  // Reports from the balls.
  void OnBallLanded(DemoBall& ball);
  void OnBallHome(DemoBall& ball);

  /// Hides the guide and shows the ball count at the launch point. The builder calls it once the
  /// launcher is wired up, so that the first frame's input already finds the launcher ready.
  void ShowIdle();
  /// The back key drops an aim, or else leaves the demo.
  void Update() override;

 private:
  engine::Routine Volley();
  void TraceGuide();
  void ShowGuide(bool visible);
  /// The number of balls waiting at the launch point, under it; hidden at 0.
  void ShowCount(int waiting);
  void FinishVolley();

  engine::Vector2 launchPoint_ = DemoLayout::StartLaunchPoint();
  engine::Vector2 gatherPoint_ = DemoLayout::StartLaunchPoint();
  engine::Vector2 direction_ = {0, 1};
  engine::Vector2 firstBounce_ = {0, 0};
  bool guideHit_ = false;
  bool aiming_ = false;
  bool releasing_ = false;  // the volley routine is still sending balls out
  bool landed_ = false;     // a ball of this volley has reached the bottom line
  int ballsOut_ = 0;        // launched and not yet home
  int volleys_ = 0;
};
