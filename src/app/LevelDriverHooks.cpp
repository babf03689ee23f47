#include "app/LevelDriverHooks.h"

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "data/GameData.h"
#include "data/PlayerRecordJson.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/BallControll.h"
#include "play/GameControll.h"
#include "play/Item.h"
#include "play/ItemLaser.h"
#include "play/ItemPlusBall.h"
#include "play/ItemXoay.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlainEndPanel.h"

using nlohmann::json;

namespace {

GameControll* Controller() { return GameControll::instane.get(); }

json Point(engine::Vector2 p) { return json::array({p.x, p.y}); }

// The end panel that is open, or nullptr.
PlainEndPanel* OpenPanel(const GameControll& c) {
  for (const auto* panel : {&c.panelEndgame, &c.panelContinue})
    if (*panel && (*panel)->activeInHierarchy())
      if (auto* p = (*panel)->GetComponent<PlainEndPanel>()) return p;
  return nullptr;
}

int ActiveBalls() {
  ObjectPoolerManager* m = ObjectPoolerManager::Instance.get();
  return m && m->ballPooler ? static_cast<int>(m->ballPooler->ActiveObjects().size()) : 0;
}

// Every board object on the board: its cell, kind, number and position.
json BoardObjects() {
  json out = json::array();
  ObjectPoolerManager* m = ObjectPoolerManager::Instance.get();
  if (!m) return out;
  for (int code : {1, 3, 4, 5, 6, 7, 8, 9, 10, 18, 19, 20, 21, 24}) {
    ObjectPooler* pool = m->PoolForCode(code);
    if (!pool) continue;
    for (engine::GameObject* o : pool->ActiveObjects()) {
      json entry = {{"pool", pool->gameObject().name()}, {"pos", Point(o->transform().position())}};
      if (auto* item = o->GetComponent<Item>()) {
        entry["stt"] = item->stt;
        entry["value"] = item->value;
      }
      if (auto* plus = o->GetComponent<ItemPlusBall>()) {
        entry["stt"] = plus->stt;
        entry["value"] = plus->value;
      }
      if (auto* laser = o->GetComponent<ItemLaser>()) entry["stt"] = laser->stt;
      if (auto* spinner = o->GetComponent<ItemXoay>()) entry["stt"] = spinner->stt;
      out.push_back(entry);
    }
  }
  return out;
}

template <class Label>
void AddLabel(json& labels, const engine::Handle<Label>& label) {
  if (label) labels[label->gameObject().name()] = label->text;
}

json Labels(const GameControll& c) {
  json labels = json::object();
  AddLabel(labels, c.txtStage);
  AddLabel(labels, c.txtScore);
  AddLabel(labels, c.txtSllBallStart);
  AddLabel(labels, c.txtSllBallEnd);
  AddLabel(labels, c.txtDuplicate);
  AddLabel(labels, c.txtFirstFire);
  if (PlainEndPanel* panel = OpenPanel(c)) {
    AddLabel(labels, panel->txtInfo);
    AddLabel(labels, panel->txtStage);
  }
  return labels;
}

// The guide as drawn: each segment (null when hidden) and each bounce marker (null when hidden).
json Guide(const GameControll& c) {
  json lines = json::array(), markers = json::array();
  for (const auto* line : {&c.lineRenderer1, &c.lineRenderer2, &c.lineRenderer3}) {
    if (*line && (*line)->enabled() && (*line)->positionCount() >= 2)
      lines.push_back({Point((*line)->GetPosition(0)), Point((*line)->GetPosition(1))});
    else
      lines.push_back(nullptr);
  }
  for (const auto* marker : {&c.ballDim, &c.ballDim1, &c.ballDim2})
    markers.push_back(*marker && (*marker)->activeInHierarchy() ? Point((*marker)->transform().position()) : json());
  return {{"lines", lines}, {"markers", markers}};
}

json LevelState() {
  const GameControll* c = Controller();
  if (!c) return nullptr;
  const PlainEndPanel* panel = OpenPanel(*c);
  return {{"levelPlaying", GameControll::levelPlaying},
          {"keys", GameControll::keysDim},
          {"values", GameControll::valuesDim},
          {"loaded", c->loaded},
          {"slMoveNext", c->slMoveNext},
          {"totalBricks", c->totalBricks},
          {"levelBall", GameControll::levelBall},
          {"skillBall", GameControll::skillBall},
          {"otherBall", GameControll::otherBall},
          {"adRewardBall", GameControll::adRewardBall},
          {"vipAddBall", GameControll::vipAddBall},
          {"score", c->score},
          {"baseScore", c->baseScore},
          {"maxScore", c->maxScore},
          {"star", c->star},
          {"starFill", c->imgRunStar ? json(c->imgRunStar->fillAmount) : json()},
          {"endTurn", c->endTurn},
          {"shotBall", c->shotBall},
          {"turnEnded", c->ballEnd},
          {"stepping", c->Stepping()},
          {"posBallFirst", Point(c->posBallFirst)},
          {"direction", Point(c->direction)},
          {"totalBallNow", c->totalBallNow},
          {"ballShooted", c->ballShooted},
          {"board", Point(c->ObjectPooling ? engine::Vector2(c->ObjectPooling->transform().position()) : engine::Vector2{})},
          {"ball",
           {{"ballEnd", BallControll::ballEnd},
            {"ballEndShow", BallControll::ballEndShow},
            {"posEnd", Point(BallControll::posEnd)},
            {"duplicate", BallControll::duplicate},
            {"active", ActiveBalls()}}},
          {"objects", BoardObjects()},
          {"labels", Labels(*c)},
          {"guide", Guide(*c)},
          {"panel", panel ? json(panel->gameObject().name()) : json()},
          {"panel_win", panel ? json(panel->showsWin()) : json()}};
}

json PlayerState() {
  if (!GameData::instance || !GameData::instance->playerData) return nullptr;
  return json::parse(PlayerRecordJson::ToJson(*GameData::instance->playerData).dump());
}

bool Aiming() {
  const GameControll* c = Controller();
  return c && c->endTurn && !c->shotBall && !c->down && !c->shootBySlider && !c->Stepping() && ActiveBalls() == 0 &&
         !OpenPanel(*c);
}

bool PanelShows(bool win) {
  const GameControll* c = Controller();
  const PlainEndPanel* panel = c ? OpenPanel(*c) : nullptr;
  return panel && panel->showsWin() == win;
}

void RegisterControllerOps() {
  using G = GameControll;
  const std::pair<const char*, void (G::*)()> ops[] = {
      {"StartPlay", &G::StartPlay},           {"PointerExit", &G::PointerExit},
      {"OnPointerDown", &G::OnPointerDown},   {"ShootBallBySlider", &G::ShootBallBySlider},
      {"OnPointerUp", &G::OnPointerUp},       {"FinishAds", &G::FinishAds},
      {"SkipAds", &G::SkipAds},               {"SaveGame", &G::SaveGame},
      {"RefreshSkill", &G::RefreshSkill},     {"RefreshMissionBtn", &G::RefreshMissionBtn},
  };
  for (const auto& [name, op] : ops) DriverOps::Register<G>("GameControll", name, [op](G& g) { (g.*op)(); });
}

}  // namespace

void LevelDriverHooks::Register() {
  DriverConditions::Register("aiming", "level: the player may aim (between turns, nothing moving, no panel)",
                             [](const std::string&) { return Aiming(); });
  DriverConditions::Register("won", "level: the end panel shows a won level",
                             [](const std::string&) { return PanelShows(true); });
  DriverConditions::Register("lost", "level: an end panel shows a lost level",
                             [](const std::string&) { return PanelShows(false); });
  DriverState::Register("level", &LevelState);
  DriverState::Register("player", &PlayerState);
  RegisterControllerOps();
  DriverOps::Register<PlainEndPanel>("PlainEndPanel", "ButtonNext", [](PlainEndPanel& p) { p.ButtonNext(); });
  DriverOps::Register<PlainEndPanel>("PlainEndPanel", "ButtonRetry", [](PlainEndPanel& p) { p.ButtonRetry(); });
  // Sets the aiming slider without a pointer, as a drag to that value would.
  DriverOps::Register<engine::Slider>("Slider", "SetValue", [](engine::Slider& s, const json& args) {
    if (!args.is_object() || !args.contains("value") || !args["value"].is_number())
      throw DriverError("SetValue wants args {\"value\": 0..1}");
    s.SetValue(args["value"].get<float>());
    return s.value();
  });
}
