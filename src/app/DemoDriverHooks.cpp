/*
 * Connects the demo scene to the driver through one condition, one state contributor and two
 * operations. The condition and the state look the launcher up again at each call and hold no
 * pointer between calls, so they can stay registered while scenes come and go. The operations are
 * handed their DemoLauncher by DriverOps.
 */
#include "app/DemoDriverHooks.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "scenes/DemoBall.h"
#include "scenes/DemoLauncher.h"
#include "scenes/DemoObstacle.h"

using nlohmann::json;

namespace {

// Null when no object is called Launcher or it lacks the component; the callers treat that as not
// being in the demo.
DemoLauncher* FindLauncher() {
  engine::GameObject* o = engine::GameObject::Find("Launcher");
  return o ? o->GetComponent<DemoLauncher>() : nullptr;
}

json Point(engine::Vector2 p) { return json::array({p.x, p.y}); }

const char* StateName(DemoBall::State s) {
  switch (s) {
    case DemoBall::State::Home: return "home";
    case DemoBall::State::Flying: return "flying";
    case DemoBall::State::Rolling: return "rolling";
  }
  return "?";
}

// Adds to totalHits without resetting it, so the caller starts it at zero. Dead handles are
// skipped, so an index in the result need not be the index in launcher.balls.
json BallsState(const DemoLauncher& launcher, int& totalHits) {
  json balls = json::array();
  for (auto& handle : launcher.balls) {
    const DemoBall* b = handle.get();
    if (!b) continue;
    totalHits += b->hits();
    balls.push_back({{"state", StateName(b->state())},
                     {"pos", Point(b->position())},
                     {"vel", Point(b->velocity())},
                     {"hits", b->hits()}});
  }
  return balls;
}

json ObstaclesState() {
  json out = json::object();
  // The path is the key, so obstacles that share one path share one entry, and the last one
  // visited sets it.
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (DemoObstacle* o : root->GetComponentsInChildren<DemoObstacle>()) out[o->gameObject().Path()] = o->hits();
  return out;
}

json DemoState() {
  const DemoLauncher* launcher = FindLauncher();
  if (!launcher) return nullptr;
  int ballHits = 0;
  // Runs as its own statement because it fills ballHits, which the object below reads.
  json balls = BallsState(*launcher, ballHits);
  return {{"launch", Point(launcher->launchPoint())},
          {"aiming", launcher->aiming()},
          {"direction", Point(launcher->direction())},
          {"guide_hit", launcher->guideHit() ? Point(launcher->firstBounce()) : json()},
          {"balls_home", launcher->BallsHome()},
          {"volleys", launcher->volleys()},
          {"ball_hits", ballHits},
          {"balls", balls},
          {"obstacles", ObstaclesState()}};
}

// {"angle": DEGREES} or {"x": X, "y": Y} (a world point to aim at).
engine::Vector2 AimPoint(const DemoLauncher& launcher, const json& args) {
  // An angle wins over x and y when both are given. It becomes a point ten units from the launch
  // point: 90 degrees gives cos 0 and sin 1, so a point straight above it.
  if (args.is_object() && args.contains("angle") && args["angle"].is_number()) {
    const float a = args["angle"].get<float>() * engine::Mathf::Deg2Rad;
    return launcher.launchPoint() + engine::Vector2{std::cos(a), std::sin(a)} * 10.f;
  }
  if (args.is_object() && args.contains("x") && args.contains("y") && args["x"].is_number() && args["y"].is_number())
    return {args["x"].get<float>(), args["y"].get<float>()};
  throw DriverError("Launch wants args {\"angle\": DEGREES} or {\"x\": X, \"y\": Y}");
}

}  // namespace

void DemoDriverHooks::Register() {
  DriverConditions::Register("balls_home", "demo: no volley is out, every ball rests at the launch point",
                             [](const std::string&) {
                               const DemoLauncher* l = FindLauncher();
                               return l && l->BallsHome();
                             });
  DriverState::Register("demo", &DemoState);
  DriverOps::Register<DemoLauncher>("DemoLauncher", "Launch", [](DemoLauncher& l, const json& args) {
    // AimAt comes first, and a refused aim throws before Launch is reached.
    if (!l.AimAt(AimPoint(l, args))) throw DriverError("cannot aim there now (too low, or a volley is out)");
    l.Launch();
    return Point(l.direction());
  });
  DriverOps::Register<DemoLauncher>("DemoLauncher", "CancelAim", [](DemoLauncher& l) { l.CancelAim(); });
}
