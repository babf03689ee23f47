#pragma once
// The cell codes a level map may hold and the one-character symbols the level tools draw them
// with (the same symbols as shapes.txt). Stateless; used by the generator, the ASCII printer and
// the level checker.
#include <cstdint>
#include <optional>

class CellKind {
 public:
  static constexpr int32_t kEmpty = 0;
  static constexpr int32_t kSquare = 1;
  static constexpr int32_t kDouble = 2;
  static constexpr int32_t kTriangleBottomLeft = 3;
  static constexpr int32_t kTriangleBottomRight = 4;
  static constexpr int32_t kTriangleTopRight = 5;
  static constexpr int32_t kTriangleTopLeft = 6;
  static constexpr int32_t kRowBlast = 7;
  static constexpr int32_t kColumnBlast = 8;
  static constexpr int32_t kCrossBlast = 9;
  static constexpr int32_t kAreaBlast = 10;
  static constexpr int32_t kLaserHorizontal = 18;
  static constexpr int32_t kLaserVertical = 19;
  static constexpr int32_t kLaserCross = 20;
  static constexpr int32_t kExtraBall = 21;
  static constexpr int32_t kSpinner = 24;

  /// Codes 1 to 10: what has to be broken to win.
  static bool IsBrick(int32_t code) { return code >= kSquare && code <= kAreaBlast; }
  static bool IsTriangle(int32_t code) { return code >= kTriangleBottomLeft && code <= kTriangleTopLeft; }
  static bool IsBlast(int32_t code) { return code >= kRowBlast && code <= kAreaBlast; }
  static bool IsLaser(int32_t code) { return code >= kLaserHorizontal && code <= kLaserCross; }
  /// Codes that put something on the board (0 is empty; everything else spawns nothing).
  static bool IsKnown(int32_t code);
  /// The symbol of a code; '?' for a code that spawns nothing.
  static char Symbol(int32_t code);
  /// The code of a concrete symbol (not of the slots '%', '!', '*').
  static std::optional<int32_t> FromSymbol(char symbol);
  /// The code of the same piece seen in a mirror (the triangles swap their left and right forms).
  static int32_t Mirrored(int32_t code);
};
