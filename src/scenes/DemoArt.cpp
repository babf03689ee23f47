/*
 * Makes the demo's pictures with ProceduralTextures and asks SceneArt's cache for each by name.
 * Box and triangle names carry the colour index, so each colour is a picture of its own; the ball
 * and the dot have one name each. Bricks are 200 pixels square, one world unit at the shared pixel
 * density.
 */
#include "scenes/DemoArt.h"

#include <string>

#include "engine/render/ProceduralTextures.h"
#include "scenes/SceneArt.h"

using engine::Color;
using engine::Image;
using engine::ProceduralTextures;
using engine::Sprite;
using A = SceneArt;

namespace {

// The side of a box or triangle picture: one unit.
constexpr int kSide = static_cast<int>(DemoArt::kPixelsPerUnit);
constexpr unsigned kPalette[8] = {0xFF4D5E, 0x3D8BFF, 0x2FD37A, 0xA35CFF, 0xFF9A2E, 0xFF5CB8, 0xFFE97A, 0xFFC61A};

}  // namespace

// A C++ remainder takes the sign of its left side, so the second step lifts negatives into range:
// -1 gives -1, then 7, the last colour, while 8 wraps to 0.
Color DemoArt::Palette(int index) { return Color::Hex(kPalette[((index % 8) + 8) % 8]); }

Sprite DemoArt::Box(int colorIndex) {
  return A::Cached(kPixelsPerUnit, "Demo/box" + std::to_string(colorIndex), {kSide, kSide}, [colorIndex] {
    constexpr int size = kSide;
    return ProceduralTextures::RoundedRect(size, size, size * 0.12f, Palette(colorIndex));
  });
}

Sprite DemoArt::Triangle(int colorIndex) {
  return A::Cached(kPixelsPerUnit, "Demo/triangle" + std::to_string(colorIndex), {kSide, kSide}, [colorIndex] {
    constexpr int size = kSide;
    return ProceduralTextures::Triangle(size, size * 0.06f, Palette(colorIndex));
  });
}

Sprite DemoArt::Ball() {
  return A::Cached(kPixelsPerUnit, "Demo/ball", {kBallTexture, kBallTexture}, [] {
    return ProceduralTextures::Disc(kBallTexture, Color::Hex(0xF4F7FF), kBallGlow, Color::Hex(0x9CC8FF, 0.9f));
  });
}

Sprite DemoArt::Dot() {
  return A::Cached(kPixelsPerUnit, "Demo/dot", {16, 16},
                   [] { return ProceduralTextures::Disc(16, Color::white(), 4, Color::white()); });
}
