#pragma once
// The eight brick colours in the order of the colour rule (value mod 8: 0 red, 1 blue, 2 green,
// 3 purple, 4 orange, 5 pink, 6 light yellow, 7 yellow) and the names of their pictures. Shared
// by the brick templates, the break effect and the sprite maker.
#include <array>

#include "engine/core/Math.h"

struct PlayPalette {
  static constexpr std::array<unsigned, 8> kBrickRgb{0xFF4D5E, 0x3D8BFF, 0x2FD37A, 0xA35CFF,
                                                     0xFF9A2E, 0xFF5CB8, 0xFFE97A, 0xFFC61A};
  static constexpr std::array<const char*, 8> kBrickNames{"red",    "blue", "green",       "purple",
                                                          "orange", "pink", "lightYellow", "yellow"};

  /// The colour of index 0..7 (other indices wrap).
  static constexpr engine::Color Brick(int index) { return engine::Color::Hex(kBrickRgb[((index % 8) + 8) % 8]); }
};
