#pragma once
// What the level and the endless controller share, written once for both: the board lists and
// the spawning of cells, the volley and its speed-ups, the ball-count labels, the launch, the
// guide and the touch aim, the brick search, the board's step and push-back movement, the bottom
// line queries, the brick points, the booster badges, the boosters and undo. C is GameControll or
// GameEndless, which derive from PlayController<C> and keep what their mode does differently; the
// rules here reach it through C's SetStar, SaveGame, EndTurn, MoveNext, ObjectMoveUp and
// LoadDataMapPlaying. The statics belong to one instantiation each, so that a level's ball counts
// never reach an endless game's. The members are compiled for both controllers in
// PlayController.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/LineRenderer.h"
#include "play/BoardGeometry.h"
#include "play/GameEvent.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class TextMesh;
class UiText;
}  // namespace engine

class ObjectPooler;

template <class C>
class PlayController : public engine::Component {
 public:
  // ---- Shared state of the mode (one set for the whole run, apart from the other mode's) ----
  static engine::Handle<C> instane;
  // The five ball counters; their sum is the size of a volley.
  static int levelBall;
  static int skillBall;
  static int otherBall;
  static int adRewardBall;
  static int vipAddBall;
  /// The ball-count labels are rewritten on the next fixed step.
  static bool needUpdateTxt;
  /// The board lists (cell codes and cell values); `keys` and `values` are these very lists.
  static std::vector<int32_t> keysDim;
  static std::vector<int32_t> valuesDim;
  /// A booster ended the turn: the board does not step.
  static bool isSkill;
  /// Raised by the recall: every ball in flight goes home.
  static GameEvent eventBallComeBack;
  /// Raised at each speed-up: every ball in flight doubles its velocity.
  static GameEvent eventX2;

  /// Extra balls of one multiple, and of a rewarded ad.
  static constexpr int kMultipleBalls = 50;
  static constexpr int kAdRewardBalls = 30;
  /// The share of its number that the bomb takes from every brick, in percent.
  static constexpr int kBombDamage = 25;
  /// Coins an undo costs.
  static constexpr int kUndoPrice = 100;

  // ---- Board ----
  float Xspace = 0, Yspace = 0, Xstart = 0, Ystart = 0;
  /// The two texts the board lists are parsed from (codes, values).
  std::array<std::string, 2> valueData;
  std::vector<int32_t>& keys = keysDim;
  std::vector<int32_t>& values = valuesDim;
  std::vector<engine::Vector2> posSpawnItem;
  int loaded = 0;
  int totalBricks = 0;
  engine::Vector2 vectorUnit;
  engine::Handle<engine::GameObject> ObjectPooling;
  int slMoveNext = 0;
  std::array<engine::Handle<engine::GameObject>, BoardGeometry::kColumns> lastLineItem;

  // ---- Turn ----
  bool shotBall = false;
  int totalBallNow = 0;
  int ballShooted = 0;
  float previousTime = 0;
  engine::Vector2 posSpawnBall;
  engine::Vector2 direction{0, 1};
  /// The turn has ended (not the ball class's counter of the same name).
  bool ballEnd = true;
  /// Aiming is allowed.
  bool endTurn = false;
  engine::Vector2 posBallFirst{0, BoardGeometry::kLaunchY};
  bool checkKey = false;
  std::vector<engine::RaycastHit2D> hits;

  // ---- Touch aiming ----
  bool down = false;
  engine::Vector2 endLine;
  engine::RaycastHit2D pointDim, pointDim1, pointDim2;
  engine::Handle<engine::LineRenderer> lineRenderer1, lineRenderer2, lineRenderer3;
  engine::Handle<engine::GameObject> ballDim, ballDim1, ballDim2;
  /// Guide materials by aim-assist type: 0 none, 1 silver, 2 gold.
  std::vector<engine::LineMaterial> materialAimAssist;

  // ---- Score ----
  int score = 0;
  int baseScore = 10;
  int maxScore = 0;
  int star = 0;
  float ratioScore = 0;

  // ---- Snapshot texts of the board lists ----
  std::string strKey, strValue;

  // ---- Scene references ----
  engine::Handle<engine::UiText> txtStage, txtScore;
  engine::Handle<engine::GameObject> ballImageStart, ballImageEnd;
  engine::Handle<engine::TextMesh> txtSllBallStart, txtSllBallEnd;
  engine::Handle<engine::GameObject> groupShootBall, groupBallComeBack;
  std::string tips, tipsText, touchText;
  engine::Handle<engine::GameObject> dangreous;
  engine::Handle<engine::GameObject> x2;
  engine::Handle<engine::UiText> txtDuplicate;
  engine::Handle<engine::BoxCollider2D> boxCheckAll;
  engine::Handle<engine::GameObject> panelEndgame, panelContinue;
  std::array<engine::Handle<engine::GameObject>, 3> goodsCountObject, goodsPriceObject;
  /// The templates ("Prefab/...") of a booster at work, made as children of the controller.
  std::string bombPrefab, multiplePrefab;

  void OnDestroy() override;

  // ---- Board ----
  /// Parses valueData[0] into keys and counts its cells as totalBricks.
  void GetDataKeys();
  void GetDataValues();
  /// The 81 cell positions: row r, column c at (Xstart - c (Xspace + 1), Ystart + r (Yspace + 1)).
  void GetPositionSpawnItem();
  /// Spawns the first cells, at most 81, and sets loaded.
  void SpawnItemFirst();
  /// Places cell `index` from its code's pool at `position`; false when the code spawns nothing.
  bool SpawnCell(int index, engine::Vector2 position);
  /// The snapshot text of one board list: cells n - 1 down to slMoveNext x 9, "0" below index 0.
  static std::string SnapshotText(const std::vector<int32_t>& list, int slMoveNext);

  // ---- Volley and turn ----
  /// At most one ball per fixed step, more than 0.08 s of game time apart.
  engine::Routine ShootBall();
  /// The speed-ups after 5 and 12 seconds.
  engine::Routine Duplicated();
  engine::Routine Duplicated2();
  /// The multiplier and its label back at x1, and no hold: they belong to one volley, so every
  /// launch, end of a turn, new game and leaving of the scene puts them back.
  void ResetSpeedUp();
  /// A finger held on the board during a volley runs it at twice its speed: twice the game time,
  /// so twice the fixed steps per frame and the balls' paths unchanged. Nothing between volleys.
  void HoldVolley();
  /// The volley goes back to the rules' speed (unless a pause has taken the time scale since).
  void ReleaseHold();
  /// How much faster a held volley runs.
  static constexpr float kHoldSpeed = 2.f;
  /// Makes pos the next launch point and marks it.
  void SetPosBallFirst(engine::Vector2 pos);
  /// The count label at the launch point.
  void SetStartTextBall();
  /// The count label at the landing point, from the ball class's ballEndShow.
  void SetTextBall();
  /// skillBall + otherBall + adRewardBall + vipAddBall.
  static int ExtraBalls();
  /// The five ball counters together.
  static int VolleySize();
  /// The brick search: a zero-distance box cast of boxCheckAll's size at the controller against
  /// the brick layer. Fills `hits`.
  bool AreaHoldsBricks();
  /// The nine brick pools in the order of the bottom-line search.
  static std::vector<ObjectPooler*> BrickPoolsBottomOrder();
  /// The lowest y of an active brick, 100 when there is none.
  static float GetLastLineY();
  /// The bricks of pool opm standing on a column at or below posY go into lastLineItem.
  void SetLastLineItem(ObjectPooler* opm, float posY);
  /// The board is moving (a step, or the push-back after a continue).
  bool Stepping() const { return stepRoutine_.running(); }
  /// The continue's second chance: the panels close and the board rises four rows.
  void FinishAds();
  /// Declines the continue: the result panel opens.
  void SkipAds();

  // ---- Touch aiming ----
  /// While the finger is down the aim follows it anywhere on the screen, at the allowed angles.
  void PointerDrag();
  /// The skin picture on the markers and the ball pictures ("Sprites/" + shape).
  void SetBallShape(const std::string& shape);

  // ---- Score and badges ----
  /// The points of one broken brick; each brick after a launch is worth one increment more.
  int CalculateScore();
  /// The points of the first brick after a launch or booster: ScoreAddition x 10 / 100 + 10.
  static int BrickIncrement();
  /// Booster badges: the count when there is one, else the price.
  void RefreshSkill();

  // ---- Boosters ----
  /// Every brick on the board loses a quarter of its number; the turn ends without a step.
  void ButtonBomb();
  /// 50 extra balls for the next volley.
  void ButtonMultiple();
  /// The lowest row of bricks is blown away; the turn ends without a step.
  void ButtonLandmine();
  /// Every active brick of one pool loses 25 percent of its number.
  static void SkillDamage(ObjectPooler* opm);
  /// The lowest row's first brick from column 0 goes off as a row blast; nothing without a brick.
  void BlowLowestRow();
  /// Calls every ball home; undo passes true and ends the turn itself.
  void ButtonBallComeBack(bool isUndo);
  /// Shows the rewarded ad of the extra-balls unit; its handler grants the balls.
  void ButtonPlayAdAddedBall();
  void HandleUserEarnedRewardItem();
  /// The continue's clearing: starts ClearThreeWait.
  void ClearThree();
  /// Blows the lowest row three times, 0.3 s apart, then ends the turn.
  engine::Routine ClearThreeWait();
  /// The shop, as the HUD's shop button opens it.
  static void OpenShop();

 protected:
  /// wireScene sets the scene's field values (references, grid) when the controller wakes.
  explicit PlayController(std::function<void(C&)> wireScene) : wireScene_(std::move(wireScene)) {}

  C& self() { return static_cast<C&>(*this); }
  /// The first step of waking: the scene's references and grid.
  void WireScene();

  static std::string Tr(const std::string& text);
  static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
  static void SetText(const engine::Handle<engine::UiText>& label, const std::string& text);
  /// Non-zero codes of the key list.
  static int CountBricks(const std::vector<int32_t>& keys);
  /// The format "x{0}+{1}".
  static std::string CountText(int levelBalls, int extra);

  // ---- Board and turn ----
  /// Spawns the next row of the lists, if any, on the top row.
  void SpawnNextRow();
  /// The start effect at the origin.
  static void ShowStartEffect();
  /// The ball picture and its count at the landing point of the last volley, the end picture hidden.
  void ShowBallAtLaunch();
  /// A touch release: the guide goes, the speed label starts again at x1.0, and the volley leaves.
  void Launch();
  /// The volley leaves from the launch point with its speed-ups, whichever way it was aimed.
  void LaunchVolley();
  /// Runs the mode's MoveNext as the board's step.
  void StartStep();
  /// Waits 0.3 s, then moves the board one row down at 3 units per second (needs ObjectPooling).
  engine::Routine StepDown();
  /// Waits 0.5 s, then moves the board four rows up at 4.5 units per second, arriving in the
  /// frame of its last move (needs ObjectPooling); the rows pushed back are to come again and
  /// the warning area shows.
  engine::Routine PushBack();
  /// The warning area (the warning's parent) is shown again.
  void ShowWarningArea();

  // ---- Touch aiming ----
  /// How far a guide ray reaches.
  static constexpr float kGuideLength = 50.f;
  /// The guide segments take the material of the player's aim-assist type.
  void ApplyGuideMaterial();
  /// A press above -6.3 aims at it and traces the guide.
  void AimAtPointer();
  /// The three segments and markers of the guide from the launch point along `direction`; the
  /// segments after the floor or a miss are hidden.
  void TraceGuide();
  /// A guide segment: the ball's circle cast 50 units against what the balls bounce off.
  static engine::RaycastHit2D GuideCast(engine::Vector2 from, engine::Vector2 along);
  /// The unit aim from `from` at `touch`, no flatter than the slider's ends.
  static engine::Vector2 AimDirection(engine::Vector2 from, engine::Vector2 touch);
  static engine::Vector2 Reflect(engine::Vector2 v, engine::Vector2 normal);
  /// A two-point line from `from` to `to`.
  static void SetLine(const engine::Handle<engine::LineRenderer>& line, engine::Vector2 from, engine::Vector2 to);
  void EnableGuide(bool on);
  void HideMarkers();

  // ---- Score and badges ----
  /// The three-star score for number (a level, or a floor) with its bricks; levels 1 to 5 have
  /// fixed scores when fixedFirstLevels is set. Logs diffLv, totalBricks and maxScore.
  static int ThreeStarScore(int number, int totalBricks, bool fixedFirstLevels);
  /// Finds the booster badges by their tags.
  void FindBadges();

  // ---- Undo ----
  /// Takes the price and reports the use; false, with the shop opened, when the coins are too few.
  static bool PayUndo();
  /// A release launches again along the last direction, without a new press.
  void AllowRelaunch();
  void RestoreLaunchPoint(engine::Vector2 at);
  /// The balls in flight go home without ending the turn, and the board is spawned anew from
  /// the mode's snapshot; the between-turns controls come back.
  void RebuildBoard();

 private:
  /// Pays for booster `index` (a goods index): its count, or one bought at its price. False, with
  /// the shop opened and nothing else changed, when there is none and too few coins.
  static bool PayBooster(int index);
  static void PlayClick();
  /// Creates a booster's picture from its template as a child of the controller at `at`.
  void ShowEffect(const std::string& path, engine::Vector2 at);

  std::function<void(C&)> wireScene_;
  engine::RoutineHandle stepRoutine_;
  bool holding_ = false;
  /// The time scale the hold set.
  float heldScale_ = 1.f;
};
