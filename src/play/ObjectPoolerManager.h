#pragma once
// The owner of every pool: one per process, made in the start scene on the object named
// "ObjectPooling" and kept across scene loads, so that moving that object moves the whole board.
// When it is created it makes each of its 28 pools (10 objects each, growing on demand) from its
// template fields, which the scene fills in before the manager wakes.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ObjectPooler;

class ObjectPoolerManager : public engine::Component {
 public:
  /// Fills the template fields; runs first thing in Awake (a scene's field values).
  using TemplateFiller = std::function<void(ObjectPoolerManager&)>;

  explicit ObjectPoolerManager(TemplateFiller fillTemplates = {}) : fillTemplates_(std::move(fillTemplates)) {}

  static engine::Handle<ObjectPoolerManager> Instance;

  // ---- Pools ----
  engine::Handle<ObjectPooler> squarePooler, ballPooler, triangleBottomLeftPooler, triagleBottomRightPooler,
      triagleTopLeftPooler, triagleTopRightPooler, squareHorizontalBomPooler, squareVerticalBomPooler,
      squareCrossBomPooler, squareSquareBomPooler, laserHorizontalPooler, laserVerticalPooler, laserCrossPooler,
      plusBallPooler, xoayPooler, effectBoomHorizontalPooler, effectBoomVerticalPooler, effectBoomSquarePooler,
      effectLazerHorizontalPooler, effectLazerVerticalPooler, brokenPooler, effectPlusBallPooler, effectStartPooler,
      effectTouchSquarePooler, effectTouchTgblPlooer, effectTouchTgbrPooler, effectTouchTgtlPlooer,
      effectTouchTgtrPooler;

  // ---- Templates ("Prefab/..."), one per pool ----
  std::string squarePrefab, ballPrefab, triangleBottomLeftPrefab, triagleBottomRightPrefab, triagleTopLeftPrefab,
      triagleTopRightPrefab, squareHorizontalBomPrefab, squareVerticalBomPrefab, squareCrossBomPrefab,
      squareSquareBomPrefab, laserHorizontalPrefab, laserVerticalPrefab, laserCrossPrefab, plusBallPrefab, xoayPrefab,
      effectBoomHorizontalPrefab, effectBoomVerticalPrefab, effectBoomSquarePrefab, effectLazerHorizontalPrefab,
      effectLazerVerticalPrefab, brokenPrefab, effectPlusBallPrefab, effectStartPrefab, effectTouchSquarePrefab,
      effectTouchTgblPrefab, effectTouchTgbtPrefab, effectTouchTgtlPrefab, effectTouchTgtrPrefab;

  static constexpr int kPoolCount = 28;

  /// Becomes the one manager (or destroys a second copy) and makes the pools that are missing.
  void Awake() override;
  void OnDestroy() override;
  /// Deactivates every object of every pool: before a retry, a next level, an undo, and when
  /// leaving the play scene.
  void OffAllObject();
  /// The pool of a cell code (1..10, 18..21, 24), or nullptr for codes that spawn nothing.
  ObjectPooler* PoolForCode(int code) const;

 private:
  void CreatePools();
  TemplateFiller fillTemplates_;
};
