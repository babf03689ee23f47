/*
 * Holds a level as rows of nine cells and converts between this grid and the flat lists of the
 * map. Both list methods must visit the cells in the same order, because a key and its value are
 * matched only by their position. FromBoardLists undoes that order once the lists have been
 * reversed. The remaining methods scan the cells for counts and checks.
 */
#include "LevelGrid.h"

#include "CellKind.h"

LevelGrid::LevelGrid(int rows) : rows_(rows, std::vector<LevelCell>(kColumns)) {}

std::vector<int32_t> LevelGrid::KeysInMapOrder() const {
  std::vector<int32_t> keys;
  for (int row = Rows() - 1; row >= 0; --row)
    for (int x = 0; x < kColumns; ++x) keys.push_back(At(row, x).code);
  return keys;
}

std::vector<int32_t> LevelGrid::ValuesInMapOrder() const {
  std::vector<int32_t> values;
  for (int row = Rows() - 1; row >= 0; --row)
    for (int x = 0; x < kColumns; ++x) values.push_back(At(row, x).value);
  return values;
}

LevelGrid LevelGrid::FromBoardLists(const std::vector<int32_t>& keys, const std::vector<int32_t>& values) {
  // Rounds up, so that 20 keys make 3 rows, the last one with only 2 cells filled from the list.
  LevelGrid grid(static_cast<int>((keys.size() + kColumns - 1) / kColumns));
  for (size_t i = 0; i < keys.size(); ++i) {
    const int row = static_cast<int>(i) / kColumns;
    // Board lists run from right to left: index 0 lands at x 8 of row 0, and index 10 at x 7 of
    // row 1. Values beyond the last key are ignored.
    const int x = kColumns - 1 - static_cast<int>(i) % kColumns;
    grid.At(row, x) = {keys[i], i < values.size() ? values[i] : 0};
  }
  return grid;
}

int LevelGrid::BrickCount() const {
  int count = 0;
  for (const auto& row : rows_)
    for (const LevelCell& cell : row) count += CellKind::IsBrick(cell.code) ? 1 : 0;
  return count;
}

// Counts a double twice, as LevelBuilder::CapRow does, so the sum can be compared with the row
// caps.
int64_t LevelGrid::BrickStrength() const {
  int64_t strength = 0;
  for (const auto& row : rows_)
    for (const LevelCell& cell : row)
      if (CellKind::IsBrick(cell.code)) strength += cell.code == CellKind::kDouble ? 2 * cell.value : cell.value;
  return strength;
}

// Pickups do not count, so a row that holds nothing else is passed over.
int LevelGrid::LowestBrickRow() const {
  for (int row = 0; row < Rows(); ++row)
    for (const LevelCell& cell : rows_[row])
      if (CellKind::IsBrick(cell.code)) return row;
  return -1;
}

bool LevelGrid::Contains(int32_t code) const {
  for (const auto& row : rows_)
    for (const LevelCell& cell : row)
      if (cell.code == code) return true;
  return false;
}
