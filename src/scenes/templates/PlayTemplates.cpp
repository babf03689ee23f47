/*
 * Prepares the play templates in two separate steps. RegisterPlayTemplates calls the registration
 * function of each template group, and FillPlayTemplates copies the template paths into a pools'
 * manager. The two steps meet only through the path strings, so a path handed out here needs a
 * builder registered under the same text before anything is made from it.
 */
#include "scenes/templates/PlayTemplates.h"

#include "play/ObjectPoolerManager.h"
#include "scenes/templates/BallTemplate.h"
#include "scenes/templates/BrickTemplates.h"
#include "scenes/templates/EffectTemplates.h"
#include "scenes/templates/PickupTemplates.h"
#include "scenes/templates/SkillTemplates.h"

void RegisterPlayTemplates() {
  RegisterBrickTemplates();
  RegisterPickupTemplates();
  RegisterBallTemplate();
  RegisterEffectTemplates();
  RegisterSkillTemplates();
}

// Copies each constant into the manager's field of the same name and registers nothing. A new
// template field needs its own line here as well as a constant in PlayTemplates.
void FillPlayTemplates(ObjectPoolerManager& m) {
  using P = PlayTemplates;
  m.squarePrefab = P::squarePrefab;
  m.ballPrefab = P::ballPrefab;
  m.triangleBottomLeftPrefab = P::triangleBottomLeftPrefab;
  m.triagleBottomRightPrefab = P::triagleBottomRightPrefab;
  m.triagleTopLeftPrefab = P::triagleTopLeftPrefab;
  m.triagleTopRightPrefab = P::triagleTopRightPrefab;
  m.squareHorizontalBomPrefab = P::squareHorizontalBomPrefab;
  m.squareVerticalBomPrefab = P::squareVerticalBomPrefab;
  m.squareCrossBomPrefab = P::squareCrossBomPrefab;
  m.squareSquareBomPrefab = P::squareSquareBomPrefab;
  m.laserHorizontalPrefab = P::laserHorizontalPrefab;
  m.laserVerticalPrefab = P::laserVerticalPrefab;
  m.laserCrossPrefab = P::laserCrossPrefab;
  m.plusBallPrefab = P::plusBallPrefab;
  m.xoayPrefab = P::xoayPrefab;
  m.effectBoomHorizontalPrefab = P::effectBoomHorizontalPrefab;
  m.effectBoomVerticalPrefab = P::effectBoomVerticalPrefab;
  m.effectBoomSquarePrefab = P::effectBoomSquarePrefab;
  m.effectLazerHorizontalPrefab = P::effectLazerHorizontalPrefab;
  m.effectLazerVerticalPrefab = P::effectLazerVerticalPrefab;
  m.brokenPrefab = P::brokenPrefab;
  m.effectPlusBallPrefab = P::effectPlusBallPrefab;
  m.effectStartPrefab = P::effectStartPrefab;
  m.effectTouchSquarePrefab = P::effectTouchSquarePrefab;
  m.effectTouchTgblPrefab = P::effectTouchTgblPrefab;
  m.effectTouchTgbtPrefab = P::effectTouchTgbtPrefab;
  m.effectTouchTgtlPrefab = P::effectTouchTgtlPrefab;
  m.effectTouchTgtrPrefab = P::effectTouchTgtrPrefab;
}
