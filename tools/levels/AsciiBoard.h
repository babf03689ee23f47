#pragma once
// Draws a level as text the way the player sees it: the top row of the level first, columns from
// left to right, a line where the visible board begins and one for the launch line. Used by
// quellzor-levels print and by the level checker's reports.
#include <string>

#include "LevelGrid.h"

class AsciiBoard {
 public:
  /// Each cell is its symbol and the number it shows (a double-strength square shows twice its
  /// value); `title` is the first line.
  static std::string Draw(const LevelGrid& grid, const std::string& title);
};
