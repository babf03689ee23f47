#pragma once
// The boosters as both controllers run them, written once: paying for one (its goods count first,
// else its price in coins, else the shop), the bomb, the multiple, the landmine and the blowing of
// the lowest row, the three rows of the continue, the recall of every ball and the extra balls of a
// rewarded ad. C is GameControll or GameEndless; each function works on that controller's own
// fields and statics. Stateless; the controllers' booster operations call it.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class ObjectPooler;

template <class C>
class PlaySkill {
 public:
  /// Extra balls of one multiple, and of a rewarded ad.
  static constexpr int kMultipleBalls = 50;
  static constexpr int kAdRewardBalls = 30;
  /// The share of its number that the bomb takes from every brick, in percent.
  static constexpr int kBombDamage = 25;

  /// Pays for booster `index` (a goods index): its count, or one bought at its price. False, with
  /// the shop opened and nothing else changed, when there is none and too few coins.
  static bool Pay(int index);
  static void ButtonBomb(C& c);
  static void ButtonMultiple(C& c);
  static void ButtonLandmine(C& c);
  static void SkillDamage(ObjectPooler* opm);
  /// The lowest row's first brick from column 0 goes off as a row blast; nothing without a brick.
  static void BlowLowestRow(C& c);
  static engine::Routine ClearThreeWait(C& c);
  static void ButtonBallComeBack(C& c, bool isUndo);
  /// Shows the rewarded ad of the extra-balls unit; the controller's handler grants the balls.
  static void ShowAdForBalls(C& c);
  static void HandleUserEarnedRewardItem(C& c);
  /// The shop, as the HUD's shop button opens it.
  static void OpenShop();
  static void PlayClick();

 private:
  /// Creates a booster's picture from its template as a child of the controller at `at`.
  static void ShowEffect(C& c, const std::string& path, engine::Vector2 at);
};
