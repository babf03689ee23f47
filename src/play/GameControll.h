#pragma once
// The level-mode controller: owns the board lists, loads a level's map and spawns it from the
// pools, runs the turn (aim, volley, speed-ups, end of turn, board step, win), keeps the score and
// the stars, and writes the board snapshot into the player record. One per level scene, reached
// through `instane`; its statics live for the whole process.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MsgNowLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/LineRenderer.h"
#include "play/GameEvent.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class PhysicsMaterial2D;
class Slider;
class TextMesh;
class UiImage;
class UiText;
}  // namespace engine

class EffectStar;
class ObjectPooler;

class GameControll : public engine::Component {
 public:
  // ---- Shared state (one set for the whole run) ----
  static engine::Handle<GameControll> instane;
  /// The level being played, from 1; 0 lets start-up take it from the player record.
  static int levelPlaying;
  // The five ball counters; their sum is the size of a volley.
  static int levelBall;
  static int skillBall;
  static int otherBall;
  static int adRewardBall;
  static int vipAddBall;
  /// The ball-count labels are rewritten on the next fixed step.
  static bool needUpdateTxt;
  /// Start ball count per level: entry L - 1 is level L's.
  static std::vector<int32_t> startBalls;
  /// The board lists (cell codes and cell values); `keys` and `values` are these very lists.
  static std::vector<int32_t> keysDim;
  static std::vector<int32_t> valuesDim;
  /// A booster ended the turn: the board does not step.
  static bool isSkill;
  /// Raised by the recall: every ball in flight goes home.
  static GameEvent eventBallComeBack;
  /// Raised at each speed-up: every ball in flight doubles its velocity.
  static GameEvent eventX2;

  // Scene values of the fixed layout.
  static constexpr float kLaunchY = -6.22f;
  static constexpr float kBoardMiddleY = 0.59f;
  static constexpr int kColumns = 9;
  static constexpr int kVisibleCells = 81;

  // ---- Board ----
  float Xspace = 0, Yspace = 0, Xstart = 0, Ystart = 0;
  std::array<std::string, 2> valueData;
  std::vector<int32_t>& keys = keysDim;
  std::vector<int32_t>& values = valuesDim;
  std::vector<engine::Vector2> posSpawnItem;
  int loaded = 0;
  int totalBricks = 0;
  engine::Vector2 vectorUnit;
  engine::Handle<engine::GameObject> ObjectPooling;
  int slMoveNext = 0;
  std::array<engine::Handle<engine::GameObject>, kColumns> lastLineItem;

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
  engine::Vector2 posBallFirst{0, kLaunchY};
  bool checkKey = false;
  std::vector<engine::RaycastHit2D> hits;

  // ---- Aiming ----
  bool down = false;
  bool shootBySlider = false;
  engine::Vector2 endLine;
  engine::RaycastHit2D pointDim, pointDim1, pointDim2;
  engine::Handle<engine::LineRenderer> lineRenderer1, lineRenderer2, lineRenderer3;
  engine::Handle<engine::GameObject> ballDim, ballDim1, ballDim2;
  /// Guide materials by aim-assist type: 0 none, 1 silver, 2 gold.
  std::vector<engine::LineMaterial> materialAimAssist;
  /// Mask of the drag fallback ray.
  int layerWall = 0;
  std::shared_ptr<engine::PhysicsMaterial2D> phyMaterial;

  // ---- Score and stars ----
  int score = 0;
  int baseScore = 10;
  int maxScore = 0;
  int star = 0;
  float ratioScore = 0;
  float setFillAmountOneStar = 0;
  engine::Handle<EffectStar> effectStar1, effectStar2, effectStar3;

  // ---- Snapshot ----
  std::string strKey, strValue;

  // ---- Scene references ----
  engine::Handle<engine::UiText> txtStage;
  engine::Handle<engine::UiText> txtScore;
  engine::Handle<engine::UiImage> imgRunStar;
  engine::Handle<engine::GameObject> ballImageStart, ballImageEnd;
  engine::Handle<engine::TextMesh> txtSllBallStart, txtSllBallEnd;
  engine::Handle<engine::GameObject> tutorial;
  engine::Handle<engine::GameObject> groupShootBall, groupBallComeBack, groupFirstFire;
  engine::Handle<engine::UiText> txtFirstFire;
  std::string tips, tipsText, touchText;
  engine::Handle<engine::GameObject> dangreous;
  engine::Handle<engine::GameObject> x2;
  engine::Handle<engine::UiText> txtDuplicate;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::BoxCollider2D> boxCheckAll;
  engine::Handle<engine::GameObject> panelEndgame, panelContinue;
  std::array<engine::Handle<engine::GameObject>, 3> goodsCountObject, goodsPriceObject;
  engine::Handle<engine::GameObject> btnMission;
  /// The mission button's red point and its caption (title, progress); the tab it would open.
  engine::Handle<engine::GameObject> redPoint;
  engine::Handle<engine::UiText> txtMissionTile, txtMission;
  int curAwardTab = 2;

  /// wireScene sets the scene's field values (references, grid) before the controller wakes.
  explicit GameControll(std::function<void(GameControll&)> wireScene = {}) : wireScene_(std::move(wireScene)) {}

  // ---- Callbacks ----
  /// Creation: the mode flag, the texts, the singleton, the record's first level and star entry,
  /// the booster badges, the between-turns controls and the banner.
  void Awake() override;
  /// Start: the start-ball table, the pool holder, and a fresh level or the saved board.
  void Start() override;
  /// Rewrites the ball-count labels when asked to.
  void FixedUpdate() override;
  void OnDestroy() override;
  /// An unrecorded win (empty board, no brick codes left) is recorded at quit.
  void OnApplicationQuit() override;

  // ---- Board and start-up (GameControll.cpp) ----
  /// Starts the chosen level again from its map (retry, next level).
  void StartPlay();
  /// Reads the map section of levelPlaying into valueData and parses both lists.
  void LoadDataMap();
  /// Takes the saved board's two texts from the player record and parses them.
  void LoadDataMapPlaying();
  void GetDataKeys();
  void GetDataValues();
  void GetPositionSpawnItem();
  void SpawnItemFirst();
  /// Places cell `index` from its code's pool at `position`; false when the code spawns nothing.
  bool SpawnCell(int index, engine::Vector2 position);
  /// The player record's level in progress (a scratch one when no record is loaded).
  static MsgNowLevel& NowLevel();
  /// The start ball count of a level; a level past the table logs and takes the last entry.
  static int StartBallsOf(int level);
  /// Reads the start-ball table "ball_starting" into startBalls.
  static void LoadStartBalls();

  // ---- Turn (GameControllTurn.cpp) ----
  /// The volley: at most one ball per fixed step, more than 0.08 s apart.
  engine::Routine ShootBall();
  /// The speed-ups after 5 and 12 seconds.
  engine::Routine Duplicated();
  engine::Routine Duplicated2();
  /// Makes pos the next launch point and marks it.
  void SetPosBallFirst(engine::Vector2 pos);
  /// The count label at the launch point.
  void SetStartTextBall();
  /// The count label at the landing point, from the ball class's ballEndShow.
  void SetTextBall();
  /// Ends the turn; the step decision follows after `time` seconds.
  void EndTurn(float time);
  engine::Routine EndTurnWait(float time);
  /// One step of the board, and the rows that enter at the top.
  engine::Routine MoveNext();
  /// Pushes the board back up four rows (after a continue).
  engine::Routine ObjectMoveUp();
  /// checkKey = some code in keysDim is a brick (1 to 10).
  void CheckKeys();
  /// The brick search: a zero-distance box cast of boxCheckAll's size at the controller against
  /// the brick layer. Fills `hits`.
  bool AreaHoldsBricks();
  /// The lowest y of an active brick, 100 when there is none.
  float GetLastLineY();
  /// The bricks of pool opm standing on a column at or below posY go into lastLineItem.
  void SetLastLineItem(ObjectPooler* opm, float posY);
  /// The nine brick pools in the order of the bottom-line search.
  static std::vector<ObjectPooler*> BrickPoolsBottomOrder();
  /// skillBall + otherBall + adRewardBall + vipAddBall.
  static int ExtraBalls();
  /// The five ball counters together.
  static int VolleySize();
  /// The board is moving (a step, or the push-back after a continue).
  bool Stepping() const { return stepRoutine_.running(); }
  /// The continue's second chance: the panels close and the board rises four rows.
  void FinishAds();
  /// Declines the continue: the result panel opens.
  void SkipAds();

  // ---- Aiming (GameControllAim.cpp) ----
  void PointerDown();
  void PointerDrag();
  void PointerUp();
  void PointerExit();
  /// Slider press, move and release.
  void OnPointerDown();
  void ShootBallBySlider();
  void OnPointerUp();
  /// The skin picture on the markers and the ball pictures ("Sprites/" + shape).
  void SetBallShape(const std::string& shape);
  /// The slider's direction for value v: (2v - 1, (36v - 36v^2 + 1) / 10), not normalised.
  static engine::Vector2 SliderDirection(float v);

  // ---- Score and stars (GameControllScore.cpp) ----
  /// The points of one broken brick; each brick of a volley is worth one increment more.
  int CalculateScore();
  void CalculateMaxScore();
  void SetStar();
  /// The star bar's fill follows the score ratio.
  engine::Routine RunLineStar();
  /// The points of the first brick after a launch or booster: ScoreAddition x 10 / 100 + 10.
  static int BrickIncrement();

  // ---- Snapshot (GameControllSave.cpp) ----
  void SaveGame();
  void LoadGame();
  /// The snapshot text of one board list: cells n - 1 down to slMoveNext x 9, "0" below index 0.
  static std::string SnapshotText(const std::vector<int32_t>& list, int slMoveNext);

  // ---- Boosters' and HUD's display (GameControllHud.cpp) ----
  /// Booster badges: the count when there is one, else the price.
  void RefreshSkill();
  /// The mission button: its picture, red point and caption from the awards waiting.
  void RefreshMissionBtn();

  // ---- Pause (GameControllPause.cpp) ----
  /// Stops time under the pause panel; an empty board with no brick to come is recorded as won.
  void ButtonPause();

  // ---- Boosters (GameControllSkill.cpp) ----
  /// The templates ("Prefab/...") of a booster at work, made as children of the controller.
  std::string bombPrefab, multiplePrefab;
  /// Every brick on the board loses a quarter of its number; the turn ends without a step.
  void ButtonBomb();
  /// 50 extra balls for the next volley.
  void ButtonMultiple();
  /// The lowest row of bricks is blown away; the turn ends without a step.
  void ButtonLandmine();
  /// Every active brick of one pool loses 25 percent of its number.
  void SkillDamage(ObjectPooler* opm);
  /// The first brick of the lowest row, from column 0, goes off as a row blast.
  void BlowLowestRow();
  /// Calls every ball home; undo passes true and ends the turn itself.
  void ButtonBallComeBack(bool isUndo);
  /// The offer of 30 extra balls for a rewarded ad.
  void ButtonPlayAdAddedBall();
  void HandleUserEarnedRewardItem();

  // ---- Clearing three rows (GameControllClearThree.cpp) ----
  /// The continue's clearing: starts ClearThreeWait.
  void ClearThree();
  /// Blows the lowest row three times, 0.3 s apart, then ends the turn.
  engine::Routine ClearThreeWait();

  // ---- Undo (GameControllUndo.cpp) ----
  /// For 100 coins the volley in flight is taken back: the board as the turn began.
  void UnDo();

 private:
  static std::string Tr(const std::string& text);
  static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
  static void SetText(const engine::Handle<engine::UiText>& label, const std::string& text);
  static bool RewardedAdReady();
  /// The text of the map file that holds level (unpacked into the data directory from 100 on).
  static std::string MapFileText(int level);
  /// Lists of different lengths are cut to the shorter one, with one log line.
  void KeepListsInStep();
  void ShowStartEffect();
  void ShowBallAtLaunch();
  void FreshSetUp();
  void CommonTail(bool starting);
  void Win();
  void TraceGuide(bool dragging);
  void TraceSliderGuide();
  void HideMarkers();
  void EnableGuide(bool on);
  void SpawnNextRow();
  void StartStep();

  std::function<void(GameControll&)> wireScene_;
  engine::RoutineHandle stepRoutine_;
};
