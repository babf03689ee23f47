#pragma once
// The level scene with the player's wallet set by the test: coins and goods counts written into
// the live player record before a booster or an undo is used, the booster badges redrawn from
// them, and the "skill" part of the driver's state to read back what the buttons show.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "config/AchieveType.h"
#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "player/GameData.h"

class SkillFixture : public LevelFixture {
 protected:
  /// Coins and the three goods counts (bomb, multiple, landmine), as the badges then show them.
  void SetWallet(int golds, std::vector<int> goods) {
    MsgPlayer& record = *GameData::instance->playerData;
    record.Golds = golds;
    record.GoodsCount = std::move(goods);
    Use("RefreshSkill");
  }
  int Golds() const { return Player()["Golds"]; }
  std::vector<int> Goods() const { return Player()["GoodsCount"].get<std::vector<int>>(); }

  /// An operation of the level controller, as the driver's "call" runs it.
  Json Use(const std::string& op, const Json& args = nullptr) { return driver.Call("GameControll", op, args); }
  Json Skill() const { return driver.State()["skill"]; }

  /// The reports counted towards the first tier of an achievement kind (0 before the first).
  static int Achieved(AchieveType type) {
    const auto* tiers = Configure::GetAchieveByType(static_cast<int>(type));
    if (!tiers || tiers->empty()) return 0;
    const MsgState* state = GameData::instance->playerData->Achievements.Find(tiers->front().Id);
    return state ? state->Nums : 0;
  }

  /// A stand-in for the shop dialog, so that a test sees the shop open whatever the shop is.
  static void StandInShop() {
    engine::Resources::RegisterTemplate(
        "Prefab/shop", [](engine::Transform* parent) { return engine::GameObject::Create("TestShop", parent); });
  }
  bool ShopOpen() { return driver.Until("object:TestShop", 0).ok; }

  /// The world x of a board column (column 0 at the right-hand end, column 4 at x = 0).
  static float ColumnX(int column) { return 4 * 1.15f - static_cast<float>(column) * 1.15f; }
};
