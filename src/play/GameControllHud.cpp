// GameControll: what the controller shows of the boosters and the missions between turns.
#include "config/Configure.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"

void GameControll::RefreshSkill() {
  const std::vector<int>* counts =
      GameData::instance && GameData::instance->playerData ? &GameData::instance->playerData->GoodsCount : nullptr;
  for (int i = 0; i < Configure::GOODS_MAX_COUNT; ++i) {
    const int count = counts && i < static_cast<int>(counts->size()) ? (*counts)[i] : 0;
    if (engine::GameObject* badge = goodsCountObject[i].get()) {
      if (auto* text = badge->GetComponent<engine::UiText>()) text->text = "x" + std::to_string(count);
      badge->SetActive(count > 0);
    }
    if (engine::GameObject* price = goodsPriceObject[i].get()) {
      if (engine::Transform* parent = price->transform().parent()) parent->gameObject().SetActive(count < 1);
      if (auto* text = price->GetComponent<engine::UiText>()) text->text = std::to_string(Configure::goodsPrice[i]);
    }
  }
}

// The missions screen comes later; until then the button stays out of the way.
void GameControll::RefreshMissionBtn() { SetShown(btnMission, false); }
