#pragma once
// The rules that the level and the endless controller share, written once for both: the grid and
// the spawning of cells, the volley and its speed-ups, the ball-count labels, the launch, the
// guide and the touch aim, the brick search, the board's step and push-back movement, the bottom
// line queries, the brick points and the booster badges. C is GameControll or GameEndless; each
// function works on that controller's own fields and statics. Stateless; instantiated for both.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class ObjectPooler;

template <class C>
class PlayCore {
 public:
  // ---- Board (PlayCoreBoard.cpp) ----
  /// The 81 cell positions: row r, column c at (Xstart - c (Xspace + 1), Ystart + r (Yspace + 1)).
  static void GetPositionSpawnItem(C& c);
  /// Spawns the first cells, at most 81, and sets loaded.
  static void SpawnItemFirst(C& c);
  /// Places cell `index` from its code's pool at `position`; false when the code spawns nothing.
  static bool SpawnCell(C& c, int index, engine::Vector2 position);
  /// Spawns the next row of the lists, if any, on the top row.
  static void SpawnNextRow(C& c);
  /// The start effect at the origin.
  static void ShowStartEffect();
  /// Non-zero codes of the key list.
  static int CountBricks(const std::vector<int32_t>& keys);

  // ---- Volley and turn (PlayCoreTurn.cpp) ----
  /// At most one ball per fixed step, more than 0.08 s of game time apart.
  static engine::Routine ShootBall(C& c);
  /// The speed-ups after 5 and 12 seconds.
  static engine::Routine Duplicated(C& c);
  static engine::Routine Duplicated2(C& c);
  static void SetPosBallFirst(C& c, engine::Vector2 pos);
  static void SetStartTextBall(C& c);
  static void SetTextBall(C& c);
  /// The format "x{0}+{1}".
  static std::string CountText(int levelBalls, int extra);
  static int ExtraBalls();
  static int VolleySize();
  /// The ball picture and its count at the landing point of the last volley, the end picture hidden.
  static void ShowBallAtLaunch(C& c);
  /// The common part of a touch release: the guide goes, the volley and its speed-up start.
  static void Launch(C& c);
  /// The brick search: a zero-distance box cast of boxCheckAll's size against the brick layer.
  static bool AreaHoldsBricks(C& c);
  /// Waits 0.3 s, then moves the board one row down at 3 units per second (needs ObjectPooling).
  static engine::Routine StepDown(C& c);
  /// Waits 0.5 s, then moves the board four rows up at 4.5 units per second, arriving in the
  /// frame of its last move (needs ObjectPooling).
  static engine::Routine PushBack(C& c);
  /// The warning area (the warning's parent) is shown again.
  static void ShowWarningArea(C& c);
  /// The nine brick pools in the order of the bottom-line search.
  static std::vector<ObjectPooler*> BrickPoolsBottomOrder();
  /// The lowest y of an active brick, 100 when there is none.
  static float GetLastLineY();
  /// The bricks of pool opm standing on a column at or below posY go into lastLineItem.
  static void SetLastLineItem(C& c, ObjectPooler* opm, float posY);

  // ---- Aiming (PlayCoreAim.cpp) ----
  /// The guide segments take the material of the player's aim-assist type.
  static void ApplyGuideMaterial(C& c);
  /// A press above -6.3 aims at it and traces the guide.
  static void AimAtPointer(C& c);
  static void TraceGuide(C& c, bool dragging);
  /// A guide ray: 50 units against layer 16.
  static engine::RaycastHit2D GuideRay(engine::Vector2 from, engine::Vector2 along);
  static engine::Vector2 Reflect(engine::Vector2 v, engine::Vector2 normal);
  /// A two-point line from `from` to `to`.
  static void SetLine(const engine::Handle<engine::LineRenderer>& line, engine::Vector2 from, engine::Vector2 to);
  static void PointerDrag(C& c);
  static void PointerExit(C& c);
  static void EnableGuide(C& c, bool on);
  static void HideMarkers(C& c);
  static void SetBallShape(C& c, const std::string& shape);

  // ---- Score and badges (PlayCoreScore.cpp) ----
  /// The points of one broken brick; each brick after a launch is worth one increment more.
  static int CalculateScore(C& c);
  /// The points of the first brick after a launch or booster: ScoreAddition x 10 / 100 + 10.
  static int BrickIncrement();
  /// The three-star score for number (a level, or a floor) with its bricks; levels 1 to 5 have
  /// fixed scores when fixedFirstLevels is set. Logs diffLv, totalBricks and maxScore.
  static int ThreeStarScore(int number, int totalBricks, bool fixedFirstLevels);
  /// Finds the booster badges by their tags.
  static void FindBadges(C& c);
  /// Booster badges: the count when there is one, else the price.
  static void RefreshSkill(C& c);

  // ---- Small helpers ----
  static std::string Tr(const std::string& text);
  static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
  static void SetText(const engine::Handle<engine::UiText>& label, const std::string& text);
};
