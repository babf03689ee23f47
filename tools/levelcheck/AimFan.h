#pragma once
// The directions the checker's bots try before a volley, in degrees above the horizon: an even
// fan over the useful range, then closer ones around the best few. Shared by the level and the
// endless bot; stateless.
#include <vector>

class AimFan {
 public:
  /// `count` directions evenly from 12 to 167 degrees, a little off the middle: a shot straight
  /// up is the one most easily thrown off by a hair.
  static std::vector<double> Even(int count);
  /// `refine` closer directions on each side of each of `best`, splitting the fan's `spacing`;
  /// the flattest ones, that only run along the walls, are left out.
  static std::vector<double> Around(const std::vector<double>& best, double spacing, int refine);
};
