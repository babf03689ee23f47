#pragma once
// The best score ever reached on each level, kept in the record as one list: element k is level
// k+1's, grown with zeros up to a level played out of order, 0 meaning none yet.
#include <vector>

namespace LevelBests {

/// The best score of `level` (1-based); 0 when the list does not reach it.
int Of(const std::vector<int>& bests, int level);

/// Raises the best of `level` to `score`; true when it rose. A level below 1 changes nothing.
bool Raise(std::vector<int>& bests, int level, int score);

/// Raises every level of `into` to the best `other` holds for it (two copies of one player's
/// record); true when anything rose.
bool Merge(std::vector<int>& into, const std::vector<int>& other);

}  // namespace LevelBests
