// GameControll: what the controller shows of the boosters and the missions between turns.
#include <string>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/PlayCore.h"
#include "player/AwardState.h"
#include "player/GameData.h"

using Core = PlayCore<GameControll>;

void GameControll::RefreshSkill() { Core::RefreshSkill(*this); }

namespace {

void SetPicture(const engine::Handle<engine::GameObject>& button, const std::string& path) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::UiImage>()) {
    engine::Texture* texture = engine::Resources::LoadTexture(path);
    // A missing texture clears the picture instead of leaving the previous one on the button.
    image->sprite = texture ? engine::Sprite::Whole(texture) : engine::Sprite{};
  }
}

}  // namespace

// A claimable achievement tier wins outright; otherwise the caption names the tier closest to its
// target (an untouched tier counts its whole target), and a claimable mission lights the button.
void GameControll::RefreshMissionBtn() {
  // Puts the button in its idle look first, so an early return or a search without result leaves
  // nothing from the last refresh.
  SetPicture(btnMission, "Sprites/rewardBtn_d");
  SetShown(redPoint, false);
  curAwardTab = 2;
  SetText(txtMissionTile, "");
  SetText(txtMission, "0/0");
  if (!GameData::instance || !GameData::instance->playerData) return;
  GameData& data = *GameData::instance;
  // Larger than the gap expected of a tier, so the first open tier takes the caption.
  int smallest = 1000000;
  for (const auto& [typeId, achievement] : Configure::achieveCfg) {
    for (const AchiebeInfo& tier : achievement.List) {
      const MsgState* state = data.playerData->Achievements.Find(tier.Id);
      // Claimed tiers are passed over, so the first one not yet claimed stands for its
      // achievement.
      if (state && state->Award == AwardState::Claimed) continue;
      if (state && state->Award == AwardState::Complete) {
        SetShown(redPoint, true);
        SetPicture(btnMission, "Sprites/rewardBtn");
        if (auto* button = btnMission ? btnMission->GetComponent<engine::Button>() : nullptr) button->interactable = true;
        return;
      }
      const int progress = state ? state->Nums : 0;
      // The smallest gap wins, not the best ratio: 7/10 lacks 3 and beats 40/50, which lacks 10.
      // On a tie the earlier one stays.
      if (tier.Num - progress < smallest) {
        SetText(txtMission, std::to_string(progress) + "/" + std::to_string(tier.Num));
        SetText(txtMissionTile, Tr(achievement.Title));
        smallest = tier.Num - progress;
      }
      // Later tiers of the same achievement are not looked at until this one is claimed.
      break;
    }
  }
  // Reached only when no achievement tier can be claimed. The caption chosen above stays; a
  // finished mission changes just the red point, the picture and the tab, which becomes 1 instead
  // of 2.
  for (const auto& [id, mission] : Configure::missionCfg) {
    const MsgState* state = data.MissionGet(mission.Id);
    if (state && state->Award == AwardState::Complete) {
      SetShown(redPoint, true);
      SetPicture(btnMission, "Sprites/rewardBtn");
      curAwardTab = 1;
      return;
    }
  }
}
