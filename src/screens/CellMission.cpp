/*
 * Shows a daily mission from its table row and a copy of its recorded progress. A click claims
 * through the player data, updates the dialog and then removes the cell.
 */
#include "screens/CellMission.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "player/AwardState.h"
#include "player/GameData.h"
#include "screens/AwardCell.h"
#include "screens/UIMission.h"

using C = AwardCell;

void CellMission::Init() {
  C::SetText(Title, C::Tr(cfg.Title));
  C::SetText(Desc, C::Describe(cfg.Desc, cfg.Num));
  const MsgState* recorded = GameData::instance ? GameData::instance->MissionGet(cfg.Id) : nullptr;
  state = recorded ? *recorded : MsgState{};
  C::ShowProgress(jinduImg, state.Nums, cfg.Num);
  C::SetText(Award, "x" + std::to_string(cfg.AddGolds));
  C::SetText(JinduTxt, std::to_string(state.Nums) + "/" + std::to_string(cfg.Num));
  C::ShowButton(BtnTxt, BtnImg, state.Award);
}

void CellMission::BtnClick() {
  if (state.Award != AwardState::Complete || !GameData::instance) return;
  // A negative result means nothing was claimed, and the cell stays.
  if (GameData::instance->MissionAward(cfg, GoldImg.get(), GoldText.get()) < 0) return;
  // The state is a copy, so it is marked here; a further click then stops at the check above.
  state.Award = AwardState::Claimed;
  C::SetText(BtnTxt, C::Tr("Received"));
  if (auto* dialog = gameObject().GetComponentInParent<UIMission>()) dialog->RefreshMissionClaimAll();
  // Destroying comes last because the dialog lookup still needs this object.
  engine::GameObject::Destroy(&gameObject());
}
