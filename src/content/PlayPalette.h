#pragma once
// The eight brick colours in the order of the colour rule (value mod 8: 0 red, 1 blue, 2 green,
// 3 purple, 4 orange, 5 pink, 6 light yellow, 7 yellow), the names of their pictures and the
// numbers' colours. Shared by the brick templates, the break effect and the sprite maker.
#include <array>

#include "engine/core/Math.h"

struct PlayPalette {
  static constexpr std::array<unsigned, 8> kBrickRgb{0xFF4D5E, 0x3D8BFF, 0x2FD37A, 0xA35CFF,
                                                     0xFF9A2E, 0xFF5CB8, 0xFFE97A, 0xFFC61A};
  static constexpr std::array<const char*, 8> kBrickNames{"red",    "blue", "green",       "purple",
                                                          "orange", "pink", "lightYellow", "yellow"};

  /// The brick numbers: a deep ink with a faint light edge. White stays under 4.5:1 on every one of
  /// the eight colours; this ink keeps above it on all of them.
  static constexpr unsigned kNumberRgb = 0x12152E;
  static constexpr float kNumberOutlineAlpha = 0.4f;
  /// The centre of a blast brick that its mark leaves clear for the number, as fractions of the
  /// brick's side (the number shrinks to fit its width).
  static constexpr float kNumberWindowWidth = 0.52f;
  static constexpr float kNumberWindowHeight = 0.42f;

  /// The colour of index 0..7 (other indices wrap).
  static constexpr engine::Color Brick(int index) { return engine::Color::Hex(kBrickRgb[((index % 8) + 8) % 8]); }
  static constexpr engine::Color Number() { return engine::Color::Hex(kNumberRgb); }
  static constexpr engine::Color NumberOutline() { return engine::Color::Hex(0xFFFFFF, kNumberOutlineAlpha); }
};
