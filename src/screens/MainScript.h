#pragma once
// The main menu (scene "Main"): the coin and star counters, the add-balls timer and the aim-assist
// count, the red point on the award button, the daily award opened once a day, the openers of the
// menu's dialogs (the level select, missions, shop, item, settings, rate; each placed inside the
// menu, whose numbers are shown afresh when one closes), the leaderboard, and the two ways into
// play: the level select, whose levels open through "MainScene", and the endless mode. On the
// menu's canvas, reached through `instance` while the menu is open.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "screens/LanguageScreen.h"
#include "screens/Loading.h"
#include "screens/NumbersScreen.h"
#include "screens/UIBuyItem.h"
#include "screens/UIDayAward.h"
#include "screens/UIMission.h"
#include "screens/UISetting.h"
#include "screens/UIShop.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class MainScript : public NumbersScreen, public LanguageScreen {
 public:
  static engine::Handle<MainScript> instance;

  static constexpr const char* kLoadingScene = Loading::kSceneName;
  static constexpr int kEndlessSceneIndex = 3;
  static constexpr const char* kDayAwardDialog = UIDayAward::kPrefab;
  static constexpr const char* kMissionDialog = UIMission::kPrefab;
  static constexpr const char* kShopDialog = UIShop::kPrefab;
  static constexpr const char* kItemDialog = UIBuyItem::kPrefab;
  static constexpr const char* kSettingDialog = UISetting::kPrefab;
  static constexpr const char* kRateDialog = "Prefab/rate";
  /// The level select, which the Play button opens.
  static constexpr const char* kLevelSelectDialog = "Prefab/levelselect";

  engine::Handle<engine::UiText> GoldTxt, StarTxt;
  engine::Handle<engine::UiImage> AddBallsImg, AimAssistImg;
  engine::Handle<engine::UiText> AddBallsTxt, AimAssistTxt;
  /// The counters, handed to the dialogs, which show copies of them above themselves.
  engine::Handle<engine::GameObject> StarObject, GoldObject;
  /// The red point on the award button, and the tab that the button opens (1 missions,
  /// 2 achievements).
  engine::Handle<engine::GameObject> RedPoint;
  int missionTabId = 1;
  engine::Handle<engine::UiText> BtnShop, BtnTheme, BtnChallenge, BtnBattle, BtnHundred, BtnReceive;
  /// The menu's own lines: the level Play opens, the endless best, and the captions of the
  /// missions, achievements, rate and more-games buttons.
  engine::Handle<engine::UiText> TxtStage, TxtBest, BtnTask, BtnAchievement, BtnRate, BtnMoreGame;

  void Awake() override;
  /// Init, the counters and the red point; then the daily award when it is due.
  void Start() override;
  /// Once every 30 frames: the add-balls timer and the red point.
  void FixedUpdate() override;
  void OnDestroy() override;

  /// The captions in the player's language; the banner hides.
  void Init();
  /// The language dialog closed: the captions again (Init).
  void Retitle() override;
  /// Coins, stars, the add-balls picture and timer, the aim-assist picture and count, and the
  /// lines under the play buttons; also when a dialog inside the menu closes.
  void RefreshNum() override;
  /// The red point and missionTabId from the awards waiting to be claimed.
  void RefreshRedPoint();

  // ---- Buttons ----
  /// The missions dialog on the tab missionTabId names.
  void AwardBtnClick();
  /// The missions dialog on its missions tab.
  void MissionBtnClick();
  /// The missions dialog on its achievements tab.
  void AchievementBtnClick();
  /// The shop on its coins tab.
  void ShopBtnClick();
  /// The shop on its ball-skins tab.
  void ThemeBtnClick();
  /// The item dialog on the add-balls bonus.
  void AddBallsBtnClick();
  /// The item dialog on the sights.
  void AimAssistBtnClick();
  void SettingBtnClick();
  void RateBtnClick();
  /// The cloud service's leaderboard of the endless best score.
  void RankBtnClick();
  /// The maker's page in the store.
  void MoreGameBtnClick();
  /// The Play button: the level select, inside the menu; a level is opened from there.
  void PlayBtnClick();
  /// Loads "MainScene", which loads the level play scene at `GameControll::levelPlaying`.
  void OnPlayButtonPressed();
  /// Loads the endless play scene asynchronously.
  void OpenEndlessGame();

  /// The dialogs opened over the menu that are still open, oldest first, with their resources.
  struct OpenedDialog {
    std::string path;
    engine::Handle<engine::GameObject> root;
  };
  std::vector<OpenedDialog> OpenDialogs() const;

 private:
  /// Creates the dialog of path inside the menu (nullptr, with one log line, when this build
  /// does not have it yet).
  engine::GameObject* OpenDialog(const std::string& path);
  /// The missions dialog inside the menu on tab, with copies of the counters.
  void OpenMissions(int tab);
  /// The shop inside the menu on tab, and the item dialog on itemId, with the counters.
  void OpenShop(int tab);
  void OpenItem(const std::string& itemId);
  /// Keeps a dialog opened over the menu in the list of OpenDialogs.
  void Remember(const std::string& path, engine::GameObject* root);
  engine::Routine LoadEndlessScene();

  std::vector<OpenedDialog> dialogs_;
  std::string addBallsSprite_, aimAssistSprite_;
  long long refreshedBlock_ = -1;  // the last 30-frame block whose timer and red point were refreshed
};
