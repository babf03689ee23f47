#include "scenes/DemoArt.h"

#include <string>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"

using engine::Color;
using engine::Image;
using engine::ProceduralTextures;
using engine::Sprite;

namespace {

constexpr unsigned kPalette[8] = {0xFF4D5E, 0x3D8BFF, 0x2FD37A, 0xA35CFF,
                                  0xFF9A2E, 0xFF5CB8, 0xFFE97A, 0xFFC61A};

// The named texture, drawn by make() the first time it is asked for.
template <class Make>
Sprite Cached(const std::string& name, Make make) {
  auto* render = engine::RenderSystem::Active();
  if (!render) return {};
  engine::Texture* texture = render->FindTexture(name);
  if (!texture) texture = render->CreateTexture(name, make());
  return Sprite::Whole(texture, DemoArt::kPixelsPerUnit);
}

}  // namespace

Color DemoArt::Palette(int index) { return Color::Hex(kPalette[((index % 8) + 8) % 8]); }

Sprite DemoArt::Box(int colorIndex) {
  return Cached("Demo/box" + std::to_string(colorIndex), [&] {
    constexpr int size = static_cast<int>(kPixelsPerUnit);
    return ProceduralTextures::RoundedRect(size, size, size * 0.12f, Palette(colorIndex));
  });
}

Sprite DemoArt::Triangle(int colorIndex) {
  return Cached("Demo/triangle" + std::to_string(colorIndex), [&] {
    constexpr int size = static_cast<int>(kPixelsPerUnit);
    return ProceduralTextures::Triangle(size, size * 0.06f, Palette(colorIndex));
  });
}

Sprite DemoArt::Ball() {
  return Cached("Demo/ball", [] { return ProceduralTextures::Disc(kBallTexture, Color::Hex(0xF4F7FF), kBallGlow, Color::Hex(0x9CC8FF, 0.9f)); });
}

Sprite DemoArt::Dot() {
  return Cached("Demo/dot", [] { return ProceduralTextures::Disc(16, Color::white(), 4, Color::white()); });
}
