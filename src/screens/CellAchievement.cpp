/*
 * Shows one tier of an achievement and pays it out. Init has ChooseTier fill info, state and
 * canAward, then draws all elements from them; BtnClick claims through the player data and runs
 * Init again to move on. With no tiers, info stays empty and the target counts as 0.
 */
#include "screens/CellAchievement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "player/AwardState.h"
#include "player/GameData.h"
#include "screens/AwardCell.h"
#include "screens/UIMission.h"

using C = AwardCell;

void CellAchievement::Init() {
  ChooseTier();
  const int target = info ? info->Num : 0;
  C::SetText(Title, C::Tr(cfg.Title));
  C::SetText(Desc, C::Describe(cfg.Desc, target));
  C::SetText(Award, "X" + std::to_string(info ? info->AddGolds : 0));
  C::SetText(JinduTxt, std::to_string(state.Nums) + "/" + std::to_string(target));
  C::ShowProgress(jinduImg, state.Nums, target);
  C::ShowButton(BtnTxt, BtnImg, state.Award);
}

// A copy of the record's progress: lifting a tier to what the tier before it reached is only
// what the cell shows, the record keeps its own count.
void CellAchievement::ChooseTier() {
  canAward = false;
  info.reset();
  state = MsgState{};
  int carry = 0;
  GameData* data = GameData::instance.get();
  for (const AchiebeInfo& tier : cfg.List) {
    info = tier;
    state = MsgState{};
    const MsgState* recorded = data && data->playerData ? data->playerData->Achievements.Find(tier.Id) : nullptr;
    if (!recorded) return;
    state = *recorded;
    if (state.Award == AwardState::InProgress) {
      // If the claimed tier before ended at 50 and this one has recorded 20, the cell shows 50.
      if (state.Nums < carry) state.Nums = carry;
      return;
    }
    if (state.Award == AwardState::Complete) {
      canAward = true;
      return;
    }
    // Only a claimed tier gets here. When the last one does, the loop ends with info and state
    // still holding it.
    carry = state.Nums;
  }
}

void CellAchievement::BtnClick() {
  if (state.Award != AwardState::Complete || !info || !GameData::instance) return;
  // A refused claim leaves the cell as it was.
  if (!GameData::instance->AchieveAward(&*info, GoldImg.get(), GoldText.get())) return;
  Init();
  // Called after Init, so the dialog finds this cell already on its next tier.
  if (auto* dialog = gameObject().GetComponentInParent<UIMission>()) dialog->RefreshAchieveClaimAll();
}
