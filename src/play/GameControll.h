#pragma once
// The level-mode controller: loads a level's map (or the saved board) and spawns it, ends the
// turn with a step of the board or the win, aims with the slider as well as by touch, keeps the
// stars and the mission button, and writes the board snapshot into the player record. The rules
// it shares with endless mode are its PlayController base. One per level scene, reached through
// `instane`; its statics live for the whole process.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/MsgNowLevel.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "play/PlayController.h"

namespace engine {
class GameObject;
class PhysicsMaterial2D;
class Slider;
class UiImage;
class UiText;
}  // namespace engine

class EffectStar;

class GameControll : public PlayController<GameControll> {
 public:
  /// The level being played, from 1; 0 lets start-up take it from the player record.
  static int levelPlaying;
  /// Start ball count per level: entry L - 1 is level L's.
  static std::vector<int32_t> startBalls;

  // ---- Slider aiming ----
  bool shootBySlider = false;
  std::shared_ptr<engine::PhysicsMaterial2D> phyMaterial;

  // ---- Stars ----
  /// The bar's floor: the marker of the highest star lit, 0 before the first.
  float setFillAmountOneStar = 0;
  engine::Handle<EffectStar> effectStar1, effectStar2, effectStar3;

  // ---- Scene references of level mode ----
  engine::Handle<engine::UiImage> imgRunStar;
  engine::Handle<engine::GameObject> tutorial;
  engine::Handle<engine::GameObject> groupFirstFire;
  engine::Handle<engine::UiText> txtFirstFire;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::GameObject> btnMission;
  /// The mission button's red point and its caption (title, progress); the tab it would open.
  engine::Handle<engine::GameObject> redPoint;
  engine::Handle<engine::UiText> txtMissionTile, txtMission;
  int curAwardTab = 2;

  /// wireScene sets the scene's field values (references, grid) before the controller wakes.
  explicit GameControll(std::function<void(GameControll&)> wireScene = {}) : PlayController(std::move(wireScene)) {}

  // ---- Callbacks and start-up (GameControll.cpp) ----
  /// Creation: the mode flag, the texts, the singleton, the record's first level and star entry,
  /// the booster badges, the between-turns controls and the banner.
  void Awake() override;
  /// Start: the start-ball table, the pool holder, and a fresh level or the saved board.
  void Start() override;
  /// Starts the chosen level again from its map (retry, next level).
  void StartPlay();
  /// Reads the map section of levelPlaying into valueData and parses both lists; false (with one
  /// log line and empty lists) when the map gives no board that can be played.
  bool LoadDataMap();
  /// Takes the saved board's two texts from the player record and parses them.
  void LoadDataMapPlaying();
  /// The start ball count of a level; a level past the table logs and takes the last entry.
  static int StartBallsOf(int level);
  /// Reads the start-ball table "ball_starting" into startBalls; an entry that is not a count of
  /// at least 1 logs its line and counts 1.
  static void LoadStartBalls();
  /// The saved board's LevelBall, clamped (in the record too) to at least 1 with a log line.
  static int SavedStartBalls(MsgNowLevel& info);
  /// Writes the level in progress into the player record and saves it.
  void SaveGame();
  /// Resumes the saved board.
  void LoadGame();

  // ---- Aiming, the turn and the win (GameControllTurn.cpp) ----
  /// Rewrites the ball-count labels when asked to.
  void FixedUpdate() override;
  /// Shows the extra-balls offer once its ad has loaded, until the first launch of the level.
  void Update() override;
  /// An unrecorded win (empty board, no brick codes left) is recorded at quit.
  void OnApplicationQuit() override;
  void PointerDown();
  void PointerUp();
  /// Slider press, move and release.
  void OnPointerDown();
  void ShootBallBySlider();
  void OnPointerUp();
  /// The slider's direction for value v: (2v - 1, (36v - 36v^2 + 1) / 10), not normalised.
  static engine::Vector2 SliderDirection(float v);
  /// Ends the turn; the step decision follows after `time` seconds.
  void EndTurn(float time);
  engine::Routine EndTurnWait(float time);
  /// One step of the board, and the rows that enter at the top.
  engine::Routine MoveNext();
  /// Pushes the board back up four rows (after a continue).
  engine::Routine ObjectMoveUp();
  /// checkKey = some code in keysDim is a brick (1 to 10).
  void CheckKeys();
  void FinishAds();
  void SkipAds();
  /// Stops time under the pause panel; an empty board with no brick to come is recorded as won.
  void ButtonPause();
  /// The offer of 30 extra balls for a rewarded ad.
  void ButtonPlayAdAddedBall();
  /// For 100 coins the volley in flight is taken back: the board as the turn began.
  void UnDo();

  // ---- Score, stars and the mission button (GameControllScore.cpp) ----
  /// The scores of the first, second and third star for a three-star score: the stars and the
  /// bar's markers both read them.
  static std::array<int, 3> StarScores(int maxScore);
  /// Where star `index` (0 to 2) stands along the bar, from 0 to 1.
  float StarMarker(int index) const;
  /// The three-star score, and the bar's markers placed at the star scores.
  void CalculateMaxScore();
  void SetStar();
  /// The star bar's fill follows the score ratio.
  engine::Routine RunLineStar();
  /// The mission button: its picture, red point and caption from the awards waiting.
  void RefreshMissionBtn();

 private:
  static constexpr int kMenuSceneIndex = 1;
  /// A board came from the map or the save: only then can an empty board be a win.
  bool boardLoaded = false;
  /// The level has been won: a second turn decision on the same empty board (the paid
  /// continue's clearing after the step that cleared it) must not win it again.
  bool won_ = false;
  static bool RewardedAdReady();
  /// The extra-balls offer stands until the level's first launch or its use.
  bool firstFireOpen_ = false;
  /// Opens or closes the offer; it shows while open and its ad is loaded.
  void OfferFirstFire(bool open);
  /// The text of the map file that holds level (unpacked into the data directory from 100 on).
  static std::optional<std::string> MapFileText(int level);
  /// Lists of different lengths are cut to the shorter one, with one log line.
  void KeepListsInStep();
  /// False when the level's map gives no board: the player is then on the way to the menu.
  bool FreshSetUp();
  /// Leaves for the menu with a short message for the player; nothing is recorded or saved.
  void LeaveBrokenLevel();
  void CommonTail();
  /// The board holds no brick and none is to come: the level is won.
  bool BoardCleared();
  /// The next level unlocks (once) and no level is in progress any more.
  void RecordWin();
  void Win();
};

extern template class PlayController<GameControll>;
