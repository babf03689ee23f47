/*
 * Computes lists of aim angles in degrees: an even fan first, then points between a chosen angle
 * and its neighbours in that fan.
 */
#include "AimFan.h"

#include <algorithm>

std::vector<double> AimFan::Even(int count) {
  const int n = std::max(2, count);
  std::vector<double> angles;
  // For count 6, n - 1 is 5 and the step 31 degrees: 12, 43, 74, 105, 136, 167.
  for (int k = 0; k < n; ++k) angles.push_back(12.0 + k * (155.0 / (n - 1)));
  return angles;
}

std::vector<double> AimFan::Around(const std::vector<double>& best, double spacing, int refine) {
  std::vector<double> angles;
  for (double centre : best)
    for (int k = 1; k <= refine; ++k)
      for (double sign : {-1.0, 1.0}) {
        const double angle = centre + sign * spacing * k / (refine + 1);
        if (angle > 5 && angle < 175) angles.push_back(angle);
      }
  return angles;
}
