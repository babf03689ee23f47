/*
 * Builds the dialog's two lists of cells from the configuration tables and keeps the counts beside
 * them current. Open stores the tab and the opener's counters on the new component, and Start
 * reads them later through Init and TabBtnClick. Mission counts come from GameData, while the
 * achievement count is taken from the cells themselves. Cells are held by handles, which are
 * tested before use because a cell can be gone by then.
 */
#include "screens/UIMission.h"

#include <string>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "feedback/GameManager.h"
#include "play/GameControll.h"
#include "player/AwardState.h"
#include "player/GameData.h"
#include "screens/AwardCell.h"
#include "screens/CellAchievement.h"
#include "screens/CellMission.h"
#include "screens/CellPager.h"
#include "screens/CounterCopy.h"
#include "screens/NumbersScreen.h"

using C = AwardCell;

engine::Handle<UIMission> UIMission::instance;

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string Count(int n, int of) { return std::to_string(n) + "/" + std::to_string(of); }

}  // namespace

// Start reads the three fields filled here, so they have to be set before it runs. A failed ShowUI
// and a template without this component both give nullptr before anything is written.
UIMission* UIMission::Open(engine::GameObject* parent, int tab, engine::GameObject* starObject,
                           engine::GameObject* goldObject) {
  engine::GameObject* ui = GameManager::getInstance()->ShowUI(kPrefab, parent);
  auto* dialog = ui ? ui->GetComponent<UIMission>() : nullptr;
  if (!dialog) return nullptr;
  dialog->tabid = tab;
  dialog->starObject = starObject;
  dialog->goldObject = goldObject;
  return dialog;
}

void UIMission::Awake() { instance = this; }

void UIMission::Start() {
  CoverScreen();
  Init();
  TabBtnClick(tabid);
}

void UIMission::OnDestroy() {
  // Cleared only while it still names this dialog, so that a newer one which took the handle in
  // its own Awake stays reachable.
  if (instance.get() == this) instance.reset();
}

// CopyCounters goes first because both cell makers hand goldText to their cells.
// RefreshAchieveClaimAll goes last because it counts over the achievement cells made just before
// it.
void UIMission::Init() {
  CopyCounters();
  SetCaptions();
  const int total = GetTotalMission();
  const int claimable = GameData::instance ? GameData::instance->MissionCompleteNum() : 0;
  C::SetText(completeNum, Count(claimable, total));
  ShowAllDone(total == 0);
  if (total > 0) MakeMissionCells();
  MakeAchieveCells();
  C::SetText(aClaimAll, C::Tr("Claim all"));
  RefreshAchieveClaimAll();
}

void UIMission::CopyCounters() {
  if (starObject) star = CounterCopy::Of(starObject.get(), transform()).counter;
  if (goldObject) {
    const CounterCopy::Copy copy = CounterCopy::OfCoins(goldObject.get(), transform());
    gold = copy.counter;
    goldText = copy.text;
  }
}

void UIMission::SetCaptions() {
  C::SetText(titleTxt, C::Tr("Task"));
  C::SetText(NoMissionTxt, C::Tr("Today's task has been completed, refresh at 00:00 every day"));
  C::SetText(tab1Txt, C::Tr("Daily"));
  C::SetText(tab2Txt, C::Tr("Achievement"));
  C::SetText(mClaimAll, C::Tr("Claim all"));
}

void UIMission::MakeMissionCells() {
  if (!Mission || !missionPager || !GameData::instance) return;
  // Cells are named by their mission (and achievement) so each button has a path of its own.
  for (const auto& [id, mission] : Configure::missionCfg) {
    // A mission without a state has no claim on record and gets a cell. GetTotalMission counts by
    // the same rule, so change both together or the label and the list will disagree.
    const MsgState* state = GameData::instance->MissionGet(mission.Id);
    if (state && state->Award == AwardState::Claimed) continue;
    CellMission* cell = Mission(&missionPager->transform());
    if (!cell) continue;
    cell->gameObject().SetName("CellMission" + std::to_string(mission.Id));
    cell->GoldText = goldText;
    cell->cfg = mission;
    cell->Init();
    missionCells.emplace_back(cell);
    missionPager->Add(&cell->gameObject());
  }
}

// Nothing is filtered here, unlike the missions: each table entry gets a cell whatever its
// progress, which matches TotalAchievements as the second number of the label.
void UIMission::MakeAchieveCells() {
  if (!Achieve || !achievePager) return;
  for (const auto& [typeId, achievement] : Configure::achieveCfg) {
    CellAchievement* cell = Achieve(&achievePager->transform());
    if (!cell) continue;
    cell->gameObject().SetName("CellAchievement" + std::to_string(typeId));
    cell->cfg = achievement;
    cell->Init();
    cell->GoldText = goldText;
    achieveCells.emplace_back(cell);
    achievePager->Add(&cell->gameObject());
  }
}

// Both images and both views are set on each accepted call, so there is no earlier tab to
// remember: 2 also puts tab 1 back to the plain sprite and hides its view.
void UIMission::TabBtnClick(int index) {
  if (index != 1 && index != 2) return;
  C::ShowSprite(tab1Img, index == 1 ? "Sprites/tab-hover" : "Sprites/tab");
  C::ShowSprite(tab2Img, index == 2 ? "Sprites/tab-hover" : "Sprites/tab");
  Show(tab1View, index == 1);
  Show(tab2View, index == 2);
}

// With five missions in the table and two of them claimed this gives 3. Without player data it
// gives 0, which Init handles like a day with nothing left to claim.
int UIMission::GetTotalMission() {
  if (!GameData::instance) return 0;
  int total = 0;
  for (const auto& [id, mission] : Configure::missionCfg) {
    const MsgState* state = GameData::instance->MissionGet(mission.Id);
    if (!state || state->Award != AwardState::Claimed) ++total;
  }
  return total;
}

// The notice also comes as soon as the last mission is claimed, not only when the dialog opens.
void UIMission::RefreshMissionClaimAll() {
  const int total = GetTotalMission();
  C::SetText(completeNum, Count(GameData::instance ? GameData::instance->MissionCompleteNum() : 0, total));
  // While missions remain, the notice and the list are left as Init set them.
  if (total == 0) ShowAllDone(true);
}

void UIMission::RefreshAchieveClaimAll() {
  C::SetText(aCompleteNum, Count(AchieveCanAwardNum(), TotalAchievements()));
}

void UIMission::MissionClaimAllBtnClick() {
  // The loop walks a copy, so a click that changes missionCells cannot invalidate the iteration.
  const std::vector<engine::Handle<CellMission>> cells = missionCells;
  // A handle can still be set for a cell already being destroyed, hence the second test.
  for (const auto& cell : cells)
    if (cell && !cell->gameObject().IsDestroying()) cell->BtnClick();
  C::SetText(completeNum, "0/" + std::to_string(GetTotalMission()));
}

void UIMission::AchieveClaimAllBtnClick() {
  for (const auto& cell : achieveCells)
    if (cell) cell->BtnClick();
  C::SetText(aCompleteNum, "0/" + std::to_string(TotalAchievements()));
}

void UIMission::CloseBtnClick() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  if (GameControll::instane) GameControll::instane->RefreshMissionBtn();
  // RefreshAround starts from this dialog, so it runs before the destruction is requested.
  NumbersScreen::RefreshAround(*this);
  engine::GameObject::Destroy(&gameObject());
}

int UIMission::TotalAchievements() { return static_cast<int>(Configure::achieveCfg.size()); }

int UIMission::AchieveCanAwardNum() const {
  int n = 0;
  for (const auto& cell : achieveCells)
    if (cell && cell->canAward) ++n;
  return n;
}

void UIMission::ShowAllDone(bool allDone) {
  // The two are set to opposite states, so the notice and the list do not show together.
  Show(AllCmpMission, allDone);
  Show(MissionList, !allDone);
}

// Placed at its parent's pivot by the presenter; stretched again so it covers the whole screen
// whatever that pivot is.
void UIMission::CoverScreen() {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->Stretch();
}
