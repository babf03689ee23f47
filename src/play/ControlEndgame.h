#pragma once
// The result panel of both play scenes. In level mode it shows the won or lost level, lights the
// earned stars one by one, keeps the level's best star count, pays the first three-star award,
// offers coins for a rewarded ad and leads to the next level, a retry or a reload of the scene;
// in endless mode it shows "Game Over" with the final and the best score, and marks a new best.
// A component on the panel's root, built closed by the scene: it acts each time the panel is shown.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class EffectStar;

class ControlEndgame : public engine::Component {
 public:
  /// Whether the panel shows a win: set by the end of a turn on an empty board and cleared by a
  /// loss, by the continue offer's close and countdown, and by SkipAds.
  static bool win;

  /// The rate prompt was opened from this panel (never cleared while the scene lives).
  bool isShowRate = false;

  engine::Handle<engine::UiText> txtStage, txtInfo, txtScore, txtBestScore, txtStarNumber, txtGoldNumber, btnAdTxt;
  engine::Handle<engine::GameObject> butNext, butReplay, btnAd;
  /// The panel's three star icons, in order.
  std::array<engine::Handle<EffectStar>, 3> effectStar;
  /// How many icons the star animation lights.
  int unitStar = 0;
  /// Where the coin flight of an award starts.
  engine::Handle<engine::UiImage> imageGold;
  /// The glow behind the stars: runs on a level win only.
  engine::Handle<engine::GameObject> animStatus;
  /// The score rows, shown in endless mode only, and the star icons' row, in level mode only.
  engine::Handle<engine::GameObject> groupScore, groupStars;
  /// The level's score and its best under the result, in level mode only; the best's caption
  /// takes the new-best colour when this game raised it.
  engine::Handle<engine::GameObject> groupLevelScore;
  engine::Handle<engine::UiText> txtLevelScore, txtLevelBest, txtLevelBestCaption;
  engine::Color bestCaption{}, newBestCaption{};

  /// The colours of the panel's box and result text: a level won, and a game lost or over.
  struct Look {
    engine::Color edge, face, info;
  };
  Look winLook{}, lossLook{};
  engine::Handle<engine::UiImage> boxEdge, boxFace;
  /// The banner of an endless game that beat the best score (inside the score rows).
  engine::Handle<engine::GameObject> newBest;

  /// Seconds between two stars of the star animation.
  static constexpr float kStarSeconds = 0.5f;
  static constexpr const char* ratePrefab = "Prefab/rate";

  /// Fills the panel: banner, counters, the result, the records and awards, the interstitial.
  void OnEnable() override;

  /// Close (also the back key): the play scene of the current mode loads again.
  void ButtonClose();
  /// The same level (or a new endless game) in this scene.
  void ButtonRetry();
  /// The next level in this scene (shown after a win only).
  void ButtonNext();
  /// The rewarded ad for coins; its handler pays them.
  void ButtonPlayAd();
  /// The coins of the result panel's rewarded ad.
  void HandleUserEarnedRewardEndGame();
  /// Opens the rate prompt inside the panel on every third level, until the player has rated.
  void CheckOpenRateUI(int level);
  /// Lights the first unitStar icons, one every half second.
  engine::Routine AnimStar();
  /// After `time` seconds: the mode controller starts its game again and the panel closes.
  engine::Routine CallNewLevel(float time);
  /// After `time` seconds: the play scene of the current mode loads again.
  engine::Routine CallSceneMenu(float time);

  /// Records a won level's best star count and sends the win events, without the panel (the
  /// pause button and a quit on an empty board). Pays nothing and adds no stars to the total.
  static void SetEndGame();

 private:
  void ShowTotals();
  void ShowEndlessResult();
  void ShowLevelWin(int level);
  void ShowLevelLoss(int level);
  void ApplyLook(const Look& look);
  /// The star record of a win with s stars, its mission and its three-star award; true when the
  /// win raised the level's best stars.
  bool RecordWin(int level, int s);
  void PayThreeStarAward(int level);
  void ShowInterstitialWhenDue();
  /// Turns the board off and puts the pool holder back at the origin for a new game.
  static void ClearBoard();
  /// Keeps the level's best star count in the record: appended for a first win, raised when s is
  /// more. True when the record changed.
  static bool KeepBestStars(int level, int s);
  /// Raises the level's best score in the record to score (saved); true when it rose.
  static bool KeepBestScore(int level, int score);
  /// The level's score, its best and the new-best mark.
  void ShowLevelScore(int level);
};
