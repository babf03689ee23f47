/*
 * Builds JSON from live play objects at the moment of the call and keeps nothing between calls.
 * The ball count and the board list both start from ObjectPoolerManager, so without a manager they
 * come out as zero and an empty array. The header's templates pick the fields of either controller
 * and pass them here.
 */
#include "app/PlayStateJson.h"

#include "engine/core/GameObject.h"
#include "play/BallControll.h"
#include "play/Item.h"
#include "play/ItemLaser.h"
#include "play/ItemPlusBall.h"
#include "play/ItemXoay.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"

using nlohmann::json;

json PlayStateJson::Point(engine::Vector2 p) { return json::array({p.x, p.y}); }

int PlayStateJson::ActiveBalls() {
  ObjectPoolerManager* m = ObjectPoolerManager::Instance.get();
  return m && m->ballPooler ? static_cast<int>(m->ballPooler->ActiveObjects().size()) : 0;
}

json PlayStateJson::BoardObjects() {
  json out = json::array();
  ObjectPoolerManager* m = ObjectPoolerManager::Instance.get();
  if (!m) return out;
  // The codes are walked in this fixed order, so objects come out grouped by pool; a code without
  // a pool is skipped.
  for (int code : {1, 3, 4, 5, 6, 7, 8, 9, 10, 18, 19, 20, 21, 24}) {
    ObjectPooler* pool = m->PoolForCode(code);
    if (!pool) continue;
    for (engine::GameObject* o : pool->ActiveObjects()) {
      json entry = {{"pool", pool->gameObject().name()}, {"pos", Point(o->transform().position())}};
      if (auto* item = o->GetComponent<Item>()) {
        entry["stt"] = item->stt;
        entry["value"] = item->value;
      }
      // The cell number sits in a different component for each kind of object, so each is probed
      // in turn; an object with none of them keeps only its pool and position.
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

json PlayStateJson::Balls() {
  return {{"ballEnd", BallControll::ballEnd},
          {"ballEndShow", BallControll::ballEndShow},
          {"posEnd", Point(BallControll::posEnd)},
          {"duplicate", BallControll::duplicate},
          {"active", ActiveBalls()}};
}

// The lists hold pointers to the controller's handles, so nothing is copied and an unset handle
// can still be tested.
json PlayStateJson::GuideOf(std::initializer_list<const engine::Handle<engine::LineRenderer>*> lines,
                            std::initializer_list<const engine::Handle<engine::GameObject>*> markers) {
  json drawn = json::array(), shown = json::array();
  for (const auto* line : lines) {
    // Two points are required because both ends are read below. A hidden line still adds a null,
    // which keeps each entry at its line's index: with only the second drawn, the result is null,
    // a segment, null.
    if (*line && (*line)->enabled() && (*line)->positionCount() >= 2)
      drawn.push_back({Point((*line)->GetPosition(0)), Point((*line)->GetPosition(1))});
    else
      drawn.push_back(nullptr);
  }
  for (const auto* marker : markers)
    shown.push_back(*marker && (*marker)->activeInHierarchy() ? Point((*marker)->transform().position()) : json());
  return {{"lines", drawn}, {"markers", shown}};
}
