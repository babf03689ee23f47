/*
 * Builds the picture line by line, from the highest row down to row 0 just above the launch line.
 * Each cell is padded to five characters, and the rules are sized to match.
 */
#include "AsciiBoard.h"

#include <cstdio>

#include "CellKind.h"

namespace {

std::string Cell(const LevelCell& cell) {
  char text[16];
  if (cell.code == CellKind::kEmpty) return "    .";
  if (!CellKind::IsBrick(cell.code)) {
    std::snprintf(text, sizeof text, "    %c", CellKind::Symbol(cell.code));
    return text;
  }
  // A double square of value 10 reads D20.
  const int shown = cell.code == CellKind::kDouble ? 2 * cell.value : cell.value;
  std::snprintf(text, sizeof text, "%c%d", CellKind::Symbol(cell.code), shown);
  char padded[16];
  std::snprintf(padded, sizeof padded, "%5s", text);
  return padded;
}

}  // namespace

std::string AsciiBoard::Draw(const LevelGrid& grid, const std::string& title) {
  std::string out = title + "\n";
  const std::string rule(LevelGrid::kColumns * 5 + 1, '-');
  for (int row = grid.Rows() - 1; row >= 0; --row) {
    // Checked before the top visible row is drawn, so the rule falls between it and the row above;
    // a level that fits the board gets none.
    if (row == LevelGrid::kVisibleRows - 1 && grid.Rows() > LevelGrid::kVisibleRows)
      out += "     +" + rule + "  rows above enter later\n";
    char label[16];
    std::snprintf(label, sizeof label, "%4d |", row);
    out += label;
    for (int x = 0; x < LevelGrid::kColumns; ++x) out += Cell(grid.At(row, x));
    out += "\n";
  }
  out += "     +" + std::string(LevelGrid::kColumns * 5 + 1, '=') + "  launch line\n";
  return out;
}
