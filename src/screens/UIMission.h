#pragma once
// The missions and achievements dialog ("Prefab/mission"): a tab of today's missions still to
// claim and a tab with one cell per achievement, each with its claim button, a "Claim all" per
// tab with the count of awards waiting, the notice once every mission is claimed, and copies of
// the opener's star and coin counters, to which claimed coins fly. Opened inside any screen on
// the tab its opener names; reached through `instance` while it is open.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "feedback/ClosableDialog.h"

namespace engine {
class GameObject;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

class CellAchievement;
class CellMission;
class CellPager;

class UIMission : public ClosableDialog {
 public:
  static constexpr const char* kPrefab = "Prefab/mission";
  static engine::Handle<UIMission> instance;

  /// The tab to open, set by the opener before the dialog starts: 1 missions, 2 achievements.
  int tabid = 1;
  engine::Handle<engine::UiText> titleTxt, NoMissionTxt, tab1Txt, tab2Txt, mClaimAll, completeNum, aClaimAll,
      aCompleteNum;
  engine::Handle<engine::UiImage> tab1Img, tab2Img;
  engine::Handle<engine::GameObject> tab1View, tab2View;
  /// The cell templates: each makes one hidden cell under the list it is given.
  std::function<CellMission*(engine::Transform*)> Mission;
  std::function<CellAchievement*(engine::Transform*)> Achieve;
  engine::Handle<engine::GameObject> MissionList;
  /// The notice shown instead of the list once every mission of the day is claimed.
  engine::Handle<engine::GameObject> AllCmpMission;
  /// The lists' pages (the cells are their children).
  engine::Handle<CellPager> missionPager, achievePager;
  /// The opener's counters (set by the opener), and this dialog's copies of them.
  engine::Handle<engine::GameObject> starObject, goldObject;
  engine::Handle<engine::GameObject> star, gold;
  /// The copied coin counter's label, where claimed coins land.
  engine::Handle<engine::UiText> goldText;
  std::vector<engine::Handle<CellMission>> missionCells;
  std::vector<engine::Handle<CellAchievement>> achieveCells;

  /// Makes the dialog inside parent on tab, with copies of the opener's counters (either may be
  /// null); nullptr when this build has no such template.
  static UIMission* Open(engine::GameObject* parent, int tab, engine::GameObject* starObject,
                         engine::GameObject* goldObject);

  void Awake() override;
  /// Init, then the opener's tab.
  void Start() override;
  void OnDestroy() override;

  /// Copies the counters, sets the captions and makes the cells.
  void Init();
  /// 1 missions, 2 achievements; any other number does nothing.
  void TabBtnClick(int index);
  /// Missions of the table not yet claimed today.
  int GetTotalMission();
  /// "claimable/still to claim"; the notice once nothing is left to claim.
  void RefreshMissionClaimAll();
  /// "claimable/achievements".
  void RefreshAchieveClaimAll();
  void MissionClaimAllBtnClick();
  /// One tier per achievement, even when the next tier is complete too.
  void AchieveClaimAllBtnClick();
  /// Button sound; refreshes the level's mission button and the screen's numbers, and closes.
  void CloseBtnClick() override;

  /// The achievements the table holds.
  static int TotalAchievements();
  int AchieveCanAwardNum() const;

 private:
  void CoverScreen();
  void CopyCounters();
  void SetCaptions();
  void MakeMissionCells();
  void MakeAchieveCells();
  /// The notice or the list, by whether any mission is left to claim.
  void ShowAllDone(bool allDone);
};
