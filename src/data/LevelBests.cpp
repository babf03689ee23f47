/*
 * Reads and raises per-level best scores, with Merge going through Raise for each element of the
 * other list.
 */
#include "data/LevelBests.h"

#include <cstddef>

namespace LevelBests {

int Of(const std::vector<int>& bests, int level) {
  if (level < 1 || static_cast<std::size_t>(level) > bests.size()) return 0;
  return bests[static_cast<std::size_t>(level - 1)];
}

bool Raise(std::vector<int>& bests, int level, int score) {
  // Of gives 0 past the end, so a score of 0 or less never grows the list.
  if (level < 1 || score <= Of(bests, level)) return false;
  if (bests.size() < static_cast<std::size_t>(level)) bests.resize(static_cast<std::size_t>(level), 0);
  bests[static_cast<std::size_t>(level - 1)] = score;
  return true;
}

bool Merge(std::vector<int>& into, const std::vector<int>& other) {
  bool rose = false;
  // Raise stands before the || so that it still runs after an earlier level rose.
  for (std::size_t k = 0; k < other.size(); ++k) rose = Raise(into, static_cast<int>(k + 1), other[k]) || rose;
  return rose;
}

}  // namespace LevelBests
