#pragma once
// One level as the player sees it: rows counted from the bottom row of the level (row 0 stands
// nearest the launch line at the start), nine columns counted from the left. Built by the
// generator, turned into the map's two lists, and rebuilt from the game's board lists by the
// printer and the checker.
#include <cstdint>
#include <vector>

struct LevelCell {
  int32_t code = 0;
  int32_t value = 0;
  bool operator==(const LevelCell&) const = default;
};

class LevelGrid {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kVisibleRows = 9;

  explicit LevelGrid(int rows = 0);

  int Rows() const { return static_cast<int>(rows_.size()); }
  /// Row 0 is the bottom row of the level, x 0 the leftmost column on the screen.
  LevelCell& At(int row, int x) { return rows_[row][x]; }
  const LevelCell& At(int row, int x) const { return rows_[row][x]; }

  /// The key and value lists in map text order: the top row of the level first, each row from
  /// left to right. Parsed in reverse, they give the board lists with index 9 r + c, where column
  /// c = 0 stands at the right edge (the grid's first column is the one at its largest x).
  std::vector<int32_t> KeysInMapOrder() const;
  std::vector<int32_t> ValuesInMapOrder() const;
  /// The grid of board lists as the game holds them after parsing (index 9 r + c, c = 0 on the
  /// right). A last row cut short is filled with empty cells; a value list shorter than the key
  /// list leaves the missing values at 0.
  static LevelGrid FromBoardLists(const std::vector<int32_t>& keys, const std::vector<int32_t>& values);
  /// The board list index of a cell.
  static int BoardIndex(int row, int x) { return row * kColumns + (kColumns - 1 - x); }

  /// Cells holding bricks (codes 1 to 10).
  int BrickCount() const;
  /// The sum of the numbers the bricks show (a double-strength square shows twice its value).
  int64_t BrickStrength() const;
  /// The lowest row that holds a brick, or -1 when there is none.
  int LowestBrickRow() const;
  bool Contains(int32_t code) const;

  bool operator==(const LevelGrid&) const = default;

 private:
  std::vector<std::vector<LevelCell>> rows_;
};
