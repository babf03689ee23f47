/*
 * Exposes a running endless game to the driver as state, conditions and operations. The state
 * answer and the conditions look the controller up at each call, so they follow the scene as it
 * comes and goes. The two mode conditions wrap whatever was registered under their names before,
 * so the level hooks must register first.
 */
#include "app/EndlessDriverHooks.h"

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "app/PlayStateJson.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiText.h"
#include "play/GameEndless.h"
#include "player/GameData.h"

using nlohmann::json;
using J = PlayStateJson;

namespace {

GameEndless* Controller() { return GameEndless::instane.get(); }

// The continue offer or the result panel, when one is open.
const engine::GameObject* OpenPanel(const GameEndless& c) {
  // The continue offer is looked at first, so it is the one reported if both are open.
  for (const auto* panel : {&c.panelContinue, &c.panelEndgame})
    if (*panel && (*panel)->activeInHierarchy()) return panel->get();
  return nullptr;
}

json Labels(const GameEndless& c) {
  json labels = J::Labels(c);
  J::AddLabel(labels, c.bestScore);
  return labels;
}

json EndlessState() {
  const GameEndless* c = Controller();
  // Null leaves "endless" out of the state answer.
  if (!c) return nullptr;
  const engine::GameObject* panel = OpenPanel(*c);
  // The stored record is read apart from the controller's endlessMaxScore; without player data it
  // reads 0.
  const int recordBest =
      GameData::instance && GameData::instance->playerData ? GameData::instance->playerData->EndlessMaxScore : 0;
  json state = J::Turn(*c);
  // update merges these keys into the turn's; a key in both takes the value given here.
  state.update(json{{"curFloor", GameEndless::curFloor},
                    {"lastFloor", GameEndless::lastFloor},
                    {"floors", GameEndless::MapDataList.size()},
                    {"endlessMaxScore", c->endlessMaxScore},
                    {"recordBest", recordBest},
                    {"lastScore", c->lastScore},
                    {"lastPosBall", J::Point(c->lastPosBall)},
                    {"labels", Labels(*c)},
                    {"panel", panel ? json(panel->name()) : json()}});
  return state;
}

bool Aiming(const GameEndless& c) {
  // A touch may be held: after an undo the game counts one as held, and a release relaunches.
  return c.endTurn && !c.shotBall && !c.Stepping() && J::ActiveBalls() == 0 && !OpenPanel(c);
}

// Registers name again so that it asks the endless controller while one runs and the condition
// registered before (the level's) otherwise.
void RegisterModeCondition(const std::string& name, const std::string& description,
                           bool (*endless)(const GameEndless&)) {
  std::string unused;
  const DriverConditions::Condition* found = DriverConditions::Find(name, unused);
  // A copy, not the pointer: the entry it points to is about to be overwritten with the lambda
  // below, which would then call itself without end. With nothing registered before, the empty
  // function makes the condition false outside endless mode.
  DriverConditions::Condition level = found ? *found : DriverConditions::Condition{};
  DriverConditions::Register(name, description, [level, endless](const std::string& argument) {
    // The endless test ignores the argument; just the earlier condition receives it.
    if (const GameEndless* c = Controller()) return endless(*c);
    return level && level(argument);
  });
}

void RegisterControllerOps() {
  using G = GameEndless;
  const std::pair<const char*, void (G::*)()> ops[] = {
      {"StartPlay", &G::StartPlay}, {"FinishAds", &G::FinishAds},       {"SkipAds", &G::SkipAds},
      {"SaveGame", &G::SaveGame},   {"RefreshSkill", &G::RefreshSkill},
  };
  // The listed methods take no arguments and return nothing, so a call ignores its args and
  // answers null.
  for (const auto& [name, op] : ops) DriverOps::Register<G>("GameEndless", name, [op](G& g) { (g.*op)(); });
}

}  // namespace

void EndlessDriverHooks::Register() {
  RegisterModeCondition("aiming", "the player may aim (between turns, nothing moving, no panel), in either mode",
                        &Aiming);
  RegisterModeCondition("lost",
                        "the game is lost: in level mode an end panel shows a loss, in endless mode the "
                        "continue offer or the result panel is open",
                        [](const GameEndless& c) { return OpenPanel(c) != nullptr; });
  DriverState::Register("endless", &EndlessState);
  RegisterControllerOps();
}
