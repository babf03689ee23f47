/*
 * Lets the driver follow and play a level: it reports the controller's turn and the player record,
 * answers whether the player may aim or the level has ended, and exposes controller and slider
 * operations. LevelState, Aiming and PanelShows look the controller up afresh on each call and
 * treat its absence as no level. They also share OpenPanel, so the reported panel and the
 * conditions agree on what is open. PlayerState depends on GameData alone and so can answer
 * without a level.
 */
#include "app/LevelDriverHooks.h"

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "app/EndPanelsDriverHooks.h"
#include "app/PlayStateJson.h"
#include "data/PlayerRecordJson.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "player/GameData.h"

using nlohmann::json;
using J = PlayStateJson;

namespace {

GameControll* Controller() { return GameControll::instane.get(); }

// The end panel that is open (the continue offer or the result panel), or nullptr.
const engine::GameObject* OpenPanel(const GameControll& c) {
  return EndPanelsDriverHooks::OpenPanel(c.panelEndgame, c.panelContinue);
}

// The texts of the controller, the first-fire hint and the open panel share one flat object, so a
// later label replaces an earlier one of the same key.
json Labels(const GameControll& c) {
  json labels = J::Labels(c);
  J::AddLabel(labels, c.txtFirstFire);
  EndPanelsDriverHooks::AddPanelLabels(labels, OpenPanel(c));
  return labels;
}

json LevelState() {
  const GameControll* c = Controller();
  if (!c) return nullptr;
  const engine::GameObject* panel = OpenPanel(*c);
  // Turn supplies the base object and update then adds the level's own keys, overwriting a key of
  // the same name.
  json state = J::Turn(*c);
  // "panel_win" has three values: null with no panel open, otherwise true or false. Reading null
  // as a loss would report a running level as lost.
  state.update(json{{"levelPlaying", GameControll::levelPlaying},
                    {"totalBricks", c->totalBricks},
                    {"star", c->star},
                    {"starFill", c->imgRunStar ? json(c->imgRunStar->fillAmount) : json()},
                    {"labels", Labels(*c)},
                    {"panel", panel ? json(panel->name()) : json()},
                    {"panel_win", panel ? json(EndPanelsDriverHooks::ShowsWin(panel)) : json()}});
  return state;
}

// The record goes through text and back, so the result is this file's json type whatever JSON type
// ToJson returns. Null until a player record exists.
json PlayerState() {
  if (!GameData::instance || !GameData::instance->playerData) return nullptr;
  return json::parse(PlayerRecordJson::ToJson(*GameData::instance->playerData).dump());
}

// The conditions must hold together: one ball still active, for example, makes this false even
// when endTurn is already set.
bool Aiming() {
  const GameControll* c = Controller();
  // A touch may be held: after an undo the game counts one as held, and a release relaunches.
  return c && c->endTurn && !c->shotBall && !c->shootBySlider && !c->Stepping() && J::ActiveBalls() == 0 &&
         !OpenPanel(*c);
}

// With no panel open this is false for either argument, so "won" and "lost" are not opposites:
// during play both are false.
bool PanelShows(bool win) {
  const GameControll* c = Controller();
  const engine::GameObject* panel = c ? OpenPanel(*c) : nullptr;
  return panel && EndPanelsDriverHooks::ShowsWin(panel) == win;
}

void RegisterControllerOps() {
  using G = GameControll;
  const std::pair<const char*, void (G::*)()> ops[] = {
      {"StartPlay", &G::StartPlay},
      {"OnPointerDown", &G::OnPointerDown},
      {"ShootBallBySlider", &G::ShootBallBySlider},
      {"OnPointerUp", &G::OnPointerUp},
      {"FinishAds", &G::FinishAds},
      {"SkipAds", &G::SkipAds},
      {"SaveGame", &G::SaveGame},
      {"RefreshSkill", &G::RefreshSkill},
      {"RefreshMissionBtn", &G::RefreshMissionBtn},
  };
  // The lambda copies the member pointer because the table is local and gone once this function
  // returns.
  for (const auto& [name, op] : ops) DriverOps::Register<G>("GameControll", name, [op](G& g) { (g.*op)(); });
}

}  // namespace

void LevelDriverHooks::Register() {
  DriverConditions::Register("aiming", "level: the player may aim (between turns, nothing moving, no panel)",
                             [](const std::string&) { return Aiming(); });
  DriverConditions::Register("won", "level: the result panel shows a won level",
                             [](const std::string&) { return PanelShows(true); });
  DriverConditions::Register("lost", "level: the continue offer is open, or the result panel shows a lost level",
                             [](const std::string&) { return PanelShows(false); });
  DriverState::Register("level", &LevelState);
  DriverState::Register("player", &PlayerState);
  RegisterControllerOps();
  // Sets the aiming slider without a pointer, as a drag to that value would.
  DriverOps::Register<engine::Slider>("Slider", "SetValue", [](engine::Slider& s, const json& args) {
    // The throw comes before the slider is touched, so bad arguments leave its value as it was.
    if (!args.is_object() || !args.contains("value") || !args["value"].is_number())
      throw DriverError("SetValue wants args {\"value\": 0..1}");
    s.SetValue(args["value"].get<float>());
    // Read back from the slider, so the caller learns the value it holds and not merely the one
    // sent.
    return s.value();
  });
}
