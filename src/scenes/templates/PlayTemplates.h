#pragma once
// The templates of everything the play pools hold: every brick kind, the pickups, the ball and
// the effects, registered as "Prefab/..." builders, and their sizes. The pools' manager takes
// its template fields from here (FillPlayTemplates), the level scene its board geometry.
#include "play/BoardGeometry.h"

class ObjectPoolerManager;

struct PlayTemplates {
  // ---- Template paths, one per template field of the pools' manager ----
  static constexpr const char* squarePrefab = "Prefab/square";  // codes 1 and 2
  static constexpr const char* ballPrefab = "Prefab/ball";
  static constexpr const char* triangleBottomLeftPrefab = "Prefab/triangleBottomLeft";    // code 3
  static constexpr const char* triagleBottomRightPrefab = "Prefab/triangleBottomRight";   // code 4
  static constexpr const char* triagleTopLeftPrefab = "Prefab/triangleTopLeft";           // code 6
  static constexpr const char* triagleTopRightPrefab = "Prefab/triangleTopRight";         // code 5
  static constexpr const char* squareHorizontalBomPrefab = "Prefab/squareHorizontalBom";  // code 7
  static constexpr const char* squareVerticalBomPrefab = "Prefab/squareVerticalBom";      // code 8
  static constexpr const char* squareCrossBomPrefab = "Prefab/squareCrossBom";            // code 9
  static constexpr const char* squareSquareBomPrefab = "Prefab/squareSquareBom";          // code 10
  static constexpr const char* laserHorizontalPrefab = "Prefab/laserHorizontal";          // code 18
  static constexpr const char* laserVerticalPrefab = "Prefab/laserVertical";              // code 19
  static constexpr const char* laserCrossPrefab = "Prefab/laserCross";                    // code 20
  static constexpr const char* plusBallPrefab = "Prefab/plusBall";                        // code 21
  static constexpr const char* xoayPrefab = "Prefab/xoay";                                // code 24
  static constexpr const char* effectBoomHorizontalPrefab = "Prefab/effectBoomHorizontal";
  static constexpr const char* effectBoomVerticalPrefab = "Prefab/effectBoomVertical";
  static constexpr const char* effectBoomSquarePrefab = "Prefab/effectBoomSquare";
  static constexpr const char* effectLazerHorizontalPrefab = "Prefab/effectLazerHorizontal";
  static constexpr const char* effectLazerVerticalPrefab = "Prefab/effectLazerVertical";
  static constexpr const char* brokenPrefab = "Prefab/broken";
  static constexpr const char* effectPlusBallPrefab = "Prefab/effectPlusBall";
  static constexpr const char* effectStartPrefab = "Prefab/effectStart";
  static constexpr const char* effectTouchSquarePrefab = "Prefab/effectTouchSquare";
  static constexpr const char* effectTouchTgblPrefab = "Prefab/effectTouchTgbl";
  static constexpr const char* effectTouchTgbtPrefab = "Prefab/effectTouchTgbr";
  static constexpr const char* effectTouchTgtlPrefab = "Prefab/effectTouchTgtl";
  static constexpr const char* effectTouchTgtrPrefab = "Prefab/effectTouchTgtr";

  // ---- Sizes in world units ----
  /// Distance between the centres of neighbouring cells: Xspace + 1 = Yspace + 1.
  static constexpr float kCellPitch = 1.15f;
  /// Side of a brick (the gap to its neighbours is kCellPitch - kBrickSize).
  static constexpr float kBrickSize = 1.06f;
  /// Inner width of the field between the walls: nine cells.
  static constexpr float kFieldWidth = 9 * kCellPitch;
  static constexpr float kBallRadius = BoardGeometry::kBallRadius;
  /// The ball's base speed: four times it (both speed-ups) stays below the physics limit.
  static constexpr float kBallForce = 20.f;
  /// How long blasts and beams stay on the board before they hide themselves.
  static constexpr float kBlastSeconds = 0.35f;
  static constexpr float kBeamSeconds = 0.3f;
};

/// Registers every template above with engine::Resources (again after a restart of the engine:
/// a second call replaces the builders). Templates come out inactive; the pools place and
/// activate them.
void RegisterPlayTemplates();
/// Sets the 28 template fields of the pools' manager (its TemplateFiller).
void FillPlayTemplates(ObjectPoolerManager& manager);
