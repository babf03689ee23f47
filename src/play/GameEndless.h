#pragma once
// The endless-mode controller: the same board, pools, aiming and volley as level mode, but every
// step of the board draws a new row from the floor table, bricks carry the floor number, there is
// no win, and the best score is kept in the player record. One per endless scene, reached through
// `instane`; its statics are its own, apart from those of the level controller.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/EndlessModeConfig.h"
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
class TextMesh;
class UiText;
}  // namespace engine

class ObjectPooler;

class GameEndless : public engine::Component {
 public:
  // ---- Shared state (one set for the whole run, apart from the level controller's) ----
  static engine::Handle<GameEndless> instane;
  static int levelBall;
  static int skillBall;
  static int otherBall;
  static int adRewardBall;
  static int vipAddBall;
  static bool needUpdateTxt;
  static std::vector<int32_t> keysDim;
  static std::vector<int32_t> valuesDim;
  static bool isSkill;
  static GameEvent eventBallComeBack;
  static GameEvent eventX2;
  /// The current floor: the rows generated so far, 1 at the start of a game.
  static int curFloor;
  /// The floor at the last touch press, for undo.
  static int lastFloor;
  /// The floor table: entry f - 1 builds the rows of floor f.
  static std::vector<EndlessModeConfig> MapDataList;

  static constexpr float kLaunchY = -6.22f;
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

  // ---- Aiming (touch only) ----
  bool down = false;
  engine::Vector2 endLine;
  engine::RaycastHit2D pointDim, pointDim1, pointDim2;
  engine::Handle<engine::LineRenderer> lineRenderer1, lineRenderer2, lineRenderer3;
  engine::Handle<engine::GameObject> ballDim, ballDim1, ballDim2;
  std::vector<engine::LineMaterial> materialAimAssist;
  int layerWall = 0;

  // ---- Score ----
  int score = 0;
  int baseScore = 10;
  int maxScore = 0;
  int star = 0;
  float ratioScore = 0;
  /// The best endless score, as shown; reaches the player record with the next save.
  int endlessMaxScore = 0;

  // ---- Snapshot, in memory only (undo) ----
  std::string strKey, strValue;
  std::string lastStrKeys, lastStrValues;
  /// The score and the launch point at the last touch press and release.
  int lastScore = 0;
  engine::Vector2 lastPosBall{0, kLaunchY};

  // ---- Scene references ----
  engine::Handle<engine::UiText> txtStage, txtScore, bestScore;
  std::string bestTxt, scoreTxt;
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

  /// wireScene sets the scene's field values (references, grid) before the controller wakes.
  explicit GameEndless(std::function<void(GameEndless&)> wireScene = {}) : wireScene_(std::move(wireScene)) {}

  // ---- Callbacks (GameEndless.cpp) ----
  /// Creation: the mode flag, the texts, the best score, the singleton, the booster badges.
  void Awake() override;
  /// Start: the floor table, the pool holder, the events, and a new game.
  void Start() override;
  /// Rewrites the start label when asked to.
  void FixedUpdate() override;
  void OnDestroy() override;

  // ---- Board and start-up (GameEndless.cpp) ----
  /// Starts a new endless game: one ball, floor 1, a single row at the top.
  void StartPlay();
  /// Reads the floor table "Config/endless" into MapDataList.
  void LoadMapData();
  /// Appends one generated row of curFloor to keys and values.
  void GetCurFloorData();
  /// A weighted random key of dic (see EndlessRows).
  static int GetRandomNumber(const WeightMap& dic);
  /// Takes the in-memory snapshot texts into the board lists (undo).
  void LoadDataMapPlaying();
  void GetDataKeys();
  void GetDataValues();
  void GetPositionSpawnItem();
  void SpawnItemFirst();
  bool SpawnCell(int index, engine::Vector2 position);

  // ---- Turn (GameEndlessTurn.cpp) ----
  engine::Routine ShootBall();
  engine::Routine Duplicated();
  engine::Routine Duplicated2();
  void SetPosBallFirst(engine::Vector2 pos);
  void SetStartTextBall();
  void SetTextBall();
  /// Ends the turn; the board steps after `time` seconds unless a booster ended it.
  void EndTurn(float time);
  engine::Routine EndTurnWait(float time);
  /// One step of the board and the new row of the next floor.
  engine::Routine MoveNext();
  /// Pushes the board back up four rows (after a continue).
  engine::Routine ObjectMoveUp();
  /// There is no win in endless mode: a row is always to come.
  void CheckKeys();
  bool AreaHoldsBricks();
  float GetLastLineY();
  void SetLastLineItem(ObjectPooler* opm, float posY);
  static int ExtraBalls();
  static int VolleySize();
  void FinishAds();
  void SkipAds();
  /// The board is moving (a step, or the push-back after a continue).
  bool Stepping() const { return stepRoutine_.running(); }

  // ---- Aiming (GameEndlessAim.cpp) ----
  void PointerDown();
  void PointerDrag();
  void PointerUp();
  void PointerExit();
  void SetBallShape(const std::string& shape);

  // ---- Score and save (GameEndlessScore.cpp) ----
  int CalculateScore();
  void CalculateMaxScore();
  /// Shows the score, the floor and the best score.
  void SetStar();
  /// Keeps the snapshot in memory and raises the record's best endless score.
  void SaveGame();
  /// Raises the record's best endless score to this game's best and stores the record.
  void StoreBestScore() const;
  /// Booster badges: the count when there is one, else the price.
  void RefreshSkill();

  // ---- Boosters (GameEndlessSkill.cpp) ----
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
  /// A rewarded ad for 30 extra balls, which stay for the rest of the game.
  void ButtonPlayAdAddedBall();
  void HandleUserEarnedRewardItem();
  /// The continue's clearing: starts ClearThreeWait.
  void ClearThree();
  /// Blows the lowest row three times, 0.3 s apart, then ends the turn.
  engine::Routine ClearThreeWait();

  // ---- Undo (GameEndlessUndo.cpp) ----
  /// For 100 coins the volley in flight is taken back: the board as the turn began, the score
  /// and the floor of the last touch press.
  void UnDo();

  // ---- Pause (GameEndlessPause.cpp) ----
  /// Stops time under the pause panel; an empty board only marks that rows are to come.
  void ButtonPause();

 private:
  static std::string Tr(const std::string& text);
  std::string StageText() const;
  void StartStep();
  void SpawnNextRow();

  std::function<void(GameEndless&)> wireScene_;
  engine::RoutineHandle stepRoutine_;
};
