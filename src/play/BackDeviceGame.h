#pragma once
// The in-game HUD of both play scenes: the coin and star counters, the add-balls timer and the
// aim-assist count, the goal line (the next daily mission or achievement) with the mission
// button's red point, the openers of the item, shop and mission dialogs, and the back key, which
// closes the dialog on top inside the HUD, else closes or opens the panel that `status` names. One per play scene, on
// the HUD's dialog layer, reached through `instance`; `status` is shared with the panels that set it. The pause panel
// and its dialogs are screens: the scene builder hands over the pause panel and what the back key does in each of
// their states.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class ControlContinue;
class ControlEndgame;
class GameControll;
class GameEndless;

class BackDeviceGame : public engine::Component {
 public:
  static engine::Handle<BackDeviceGame> instance;
  /// Which in-game panel is open, for the back key (the panels set it when they open and close).
  static int status;
  static constexpr int kPlaying = 0;
  static constexpr int kPause = 2;
  static constexpr int kResult = 3;
  static constexpr int kContinue = 4;
  static constexpr int kRetryConfirm = 5;
  static constexpr int kMenuConfirm = 6;
  static constexpr int kHowtoPlay = 7;
  /// A turn is ending, the game is lost or a continue runs: the back key does nothing.
  static constexpr int kBusy = 10;

  // Counters; either picture may be absent (the endless scene has no add-balls timer).
  engine::Handle<engine::UiImage> AddBallsImg, AimAssistImg;
  engine::Handle<engine::UiText> AddBallsTxt, AimAssistTxt;
  /// The mission button's red point and the tab that the button opens (1 missions, 2 achievements).
  engine::Handle<engine::GameObject> RedPoint;
  int missionTabId = 1;
  /// The goal line: title and progress.
  engine::Handle<engine::UiText> MissionNameTxt, MissionProcTxt;
  /// The star and coin counters, handed to the dialogs, and their counts.
  engine::Handle<engine::GameObject> StarObject, GoldObject;
  engine::Handle<engine::UiText> GoldTxt, StarTxt;
  /// Caption of the extra-balls ad button.
  engine::Handle<engine::UiText> SeeAdTxt;
  // The scene's mode controller (one of the two) and the end panels the back key closes.
  engine::Handle<GameControll> gameControll;
  engine::Handle<GameEndless> gameEndless;
  engine::Handle<ControlEndgame> controlEndgame;
  engine::Handle<ControlContinue> controlContinue;
  /// The pause panel, which the mode controllers' pause shows.
  engine::Handle<engine::GameObject> panelPause;
  /// The back key on the pause panel, a confirmation or the how-to-play panel, by the status each sets.
  std::map<int, std::function<void()>> panelBack;
  /// Opens the missions dialog inside the HUD on a tab (1 missions, 2 achievements) with copies
  /// of the counters; the dialog is a screen, so the scene builder hands this over.
  std::function<void(int tab)> openMissions;
  /// Open the shop (on its coins tab, else its ball-skins tab) and the item dialog (on the sights,
  /// else the add-balls bonus) inside the HUD with copies of the counters; handed over likewise.
  std::function<void(bool coinsTab)> openShop;
  std::function<void(bool sights)> openItem;

  /// Replaces a HUD left from before, becomes `instance`, and starts with no panel open.
  void Awake() override;
  /// Level mode: the extra-balls ad caption.
  void Start() override;
  /// The back key, then the counters.
  void Update() override;
  /// Level mode: the red point and the goal line.
  void FixedUpdate() override;
  void OnDestroy() override;

  /// Coins, stars, the add-balls picture and timer, the aim-assist picture and count.
  void RefreshNum();
  /// The red point with the mission button's tab, and the goal line.
  void RefreshRedPoint();

  // ---- Buttons (each dialog opens inside the HUD with the HUD's counters) ----
  void AddBallsBtnClick();
  void AimAssistBtnClick();
  /// The shop on its ball-skins tab.
  void ShopBtnClick();
  /// The shop on its coins tab: a booster, an undo or a continue cannot be paid.
  void ShopForCoins();
  void MissionBtnClick();

 private:
  /// What the back key does for the current status.
  void OnBackKey();
  /// The first daily mission not yet completed; false when every mission is.
  bool ShowMissionGoal();
  /// The achievement tier that is furthest along (or the first untouched one).
  void ShowAchievementGoal();
  void ShowGoal(const std::string& title, int progress, int target);
  /// Shows the sprite at path in image, loading it only when the path changes.
  static void ShowSprite(const engine::Handle<engine::UiImage>& image, const std::string& path, std::string& shown);

  std::string addBallsSprite_, aimAssistSprite_;
};
