#pragma once
// One drawing of the level generator: rows of symbols, top row first, as the player sees them
// (see shapes.txt for the symbols). A value type made by ShapeBook and read by LevelBuilder.
#include <string>
#include <vector>

struct Shape {
  std::string name;
  std::vector<std::string> rows;  // top row first, each nine symbols wide (five for a letter)

  int Height() const { return static_cast<int>(rows.size()); }
  int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  /// The drawing seen in a mirror: each row reversed, the triangles' left and right forms swapped.
  Shape Mirrored() const;
};
