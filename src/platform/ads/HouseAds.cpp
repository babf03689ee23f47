/*
 * Holds the fixed list of advertised products and turns a product's shapes into UI images. The
 * list is built on first use and stays unchanged until the program exits, so a reference returned
 * by At can be kept. BuildArt scales each shape from the unit square to the size of the given box
 * and adds one child image per shape. The children follow the list's order, which is also the
 * order of covering: a later shape hides an earlier one.
 */
#include "platform/ads/HouseAds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace platform {

using engine::Color;

namespace {

const Color kWhite = Color::white();
const Color kInk = Color::Hex(0x141833);

// The values follow HouseAd's member order: name, tagline, action, top, bottom, accent, art. A
// shape is its box as x, y, width, height, then colour, roundness and rotation; a rotation left
// out is 0.
std::vector<HouseAd> MakeCatalogue() {
  // A square turned by 45 degrees needs about 1.41 times its side. The mountain's 0.58 therefore
  // spans 0.82 around its centre (0.5, 0.43), from 0.09 to 0.91 across and from 0.02 to 0.84
  // upwards, which keeps it inside the picture.
  return {
      {"Pocket Volcano",
       "A tiny eruption on your desk, every Monday.",
       "Erupt now",
       Color::Hex(0x2A1035),
       Color::Hex(0x6B1E2E),
       Color::Hex(0xFF9A2E),
       {
           {{0.21f, 0.14f, 0.58f, 0.58f}, Color::Hex(0x8A4A3A), 0.08f, 45},  // the mountain
           {{0.0f, 0.0f, 1.0f, 0.36f}, Color::Hex(0x3A1420), 0.5f},          // the hill hides its foot
           {{0.41f, 0.71f, 0.18f, 0.18f}, Color::Hex(0xFF4D5E), 0.5f},       // the crater's glow
           {{0.44f, 0.86f, 0.12f, 0.12f}, Color::Hex(0xFF9A2E), 0.5f},       // flying lava
           {{0.3f, 0.84f, 0.08f, 0.08f}, Color::Hex(0xFFC61A), 0.5f},
           {{0.62f, 0.88f, 0.07f, 0.07f}, Color::Hex(0xFFE97A), 0.5f},
       }},
      {"Sir Hops-a-Lot",
       "The frog who jumps over absolutely everything.",
       "Play free",
       Color::Hex(0x0E2A22),
       Color::Hex(0x1D5A3A),
       Color::Hex(0x2FD37A),
       {
           {{0.12f, 0.1f, 0.76f, 0.56f}, Color::Hex(0x2FD37A), 0.5f},  // body
           {{0.16f, 0.58f, 0.26f, 0.26f}, kWhite, 0.5f},               // eyes
           {{0.58f, 0.58f, 0.26f, 0.26f}, kWhite, 0.5f},
           {{0.24f, 0.64f, 0.11f, 0.11f}, kInk, 0.5f},
           {{0.66f, 0.64f, 0.11f, 0.11f}, kInk, 0.5f},
           {{0.32f, 0.3f, 0.36f, 0.06f}, Color::Hex(0xFF5CB8), 0.5f},       // smile
           {{0.36f, 0.86f, 0.09f, 0.09f}, Color::Hex(0xFFC61A), 0.1f, 45},  // crown
           {{0.455f, 0.89f, 0.09f, 0.09f}, Color::Hex(0xFFC61A), 0.1f, 45},
           {{0.55f, 0.86f, 0.09f, 0.09f}, Color::Hex(0xFFC61A), 0.1f, 45},
       }},
      {"Moonlight Bricks",
       "Stack them up. Watch them glow all night.",
       "Start stacking",
       Color::Hex(0x0E1330),
       Color::Hex(0x2A2F6B),
       Color::Hex(0x3D8BFF),
       {
           {{0.62f, 0.68f, 0.28f, 0.28f}, Color::Hex(0xFFE97A), 0.5f},  // the moon
           {{0.7f, 0.75f, 0.25f, 0.25f}, Color::Hex(0x1B2250), 0.5f},   // its shadow: a crescent
           {{0.06f, 0.04f, 0.42f, 0.2f}, Color::Hex(0xFF4D5E), 0.12f},  // the stack
           {{0.52f, 0.04f, 0.42f, 0.2f}, Color::Hex(0x3D8BFF), 0.12f},
           {{0.29f, 0.27f, 0.42f, 0.2f}, Color::Hex(0xA35CFF), 0.12f},
           {{0.29f, 0.5f, 0.42f, 0.2f}, Color::Hex(0x2FD37A), 0.12f},
       }},
      {"Turbo Socks",
       "Run faster. Jump higher. Smell slightly better.",
       "Put them on",
       Color::Hex(0x2B0F2E),
       Color::Hex(0x5A1D55),
       Color::Hex(0xFF5CB8),
       {
           {{0.36f, 0.3f, 0.28f, 0.62f}, Color::Hex(0xFF5CB8), 0.2f},    // leg
           {{0.36f, 0.12f, 0.52f, 0.26f}, Color::Hex(0xFF5CB8), 0.45f},  // foot
           {{0.36f, 0.8f, 0.28f, 0.05f}, kWhite, 0},                     // stripes
           {{0.36f, 0.68f, 0.28f, 0.05f}, kWhite, 0},
           {{0.04f, 0.5f, 0.24f, 0.04f}, Color::Hex(0xFFE97A), 0.5f},  // speed lines
           {{0.1f, 0.38f, 0.18f, 0.04f}, Color::Hex(0xFFE97A), 0.5f},
           {{0.04f, 0.26f, 0.24f, 0.04f}, Color::Hex(0xFFE97A), 0.5f},
       }},
      {"Cloud Kettle",
       "Tea at exactly the right temperature. Always.",
       "Brew a cup",
       Color::Hex(0x10243A),
       Color::Hex(0x24507A),
       Color::Hex(0xFFC61A),
       {
           {{0.74f, 0.3f, 0.16f, 0.16f}, Color::Hex(0x7FB8E6), 0.1f, 45},  // spout
           {{0.18f, 0.12f, 0.6f, 0.5f}, Color::Hex(0x9FD3FF), 0.3f},       // body
           {{0.36f, 0.6f, 0.24f, 0.07f}, Color::Hex(0x7FB8E6), 0.5f},      // lid
           {{0.44f, 0.66f, 0.08f, 0.08f}, Color::Hex(0xFFC61A), 0.5f},     // knob
           {{0.6f, 0.76f, 0.16f, 0.16f}, Color{1, 1, 1, 0.85f}, 0.5f},     // steam
           {{0.72f, 0.84f, 0.13f, 0.13f}, Color{1, 1, 1, 0.75f}, 0.5f},
           {{0.82f, 0.74f, 0.1f, 0.1f}, Color{1, 1, 1, 0.65f}, 0.5f},
       }},
  };
}

// One white disc serves all round shapes, and the colour set on each image tints it. The sprite is
// empty without an active render system; BuildArt then rounds the corners instead.
engine::Sprite DiscSprite() {
  engine::RenderSystem* render = engine::RenderSystem::Active();
  if (!render) return {};
  const char* name = "ads/disc";
  return engine::Sprite::Whole(
      render->PaintedTexture(name, {256, 256}, [] { return engine::ProceduralTextures::Disc(256, Color::white()); }));
}

const std::vector<HouseAd>& Catalogue() {
  static const std::vector<HouseAd> catalogue = MakeCatalogue();
  return catalogue;
}

}  // namespace

int HouseAds::count() { return static_cast<int>(Catalogue().size()); }

const HouseAd& HouseAds::At(int index) {
  const int n = count();
  // In C++ the remainder takes the sign of the dividend, so n is added before the second
  // remainder. With 5 products, -1 gives -1, then 4, the last product; 7 gives 2, then 7, then 2
  // again. The catalogue must keep at least one product, or this divides by zero.
  return Catalogue()[((index % n) + n) % n];
}

// The box's size is read once and the children get fixed sizes from it, so the box must be sized
// before the call, and a later resize does not rescale the picture. Nothing old is removed: a
// second call adds a second set of shapes.
void HouseAds::BuildArt(engine::Transform& box, const HouseAd& ad) {
  auto* boxRect = box.gameObject().GetComponent<engine::RectTransform>();
  // A box without a RectTransform is treated as 100 by 100.
  const engine::Vector2 side = boxRect ? boxRect->size() : engine::Vector2{100, 100};
  int i = 0;
  for (const HouseAdShape& shape : ad.art) {
    engine::GameObject* o = engine::GameObject::Create("Shape" + std::to_string(i++), &box);
    // Edges on whole canvas pixels, so the slices of a rounded panel meet without a hairline.
    const float x0 = std::round(shape.box.x * side.x), y0 = std::round(shape.box.y * side.y);
    const engine::Vector2 size{std::round(shape.box.width * side.x), std::round(shape.box.height * side.y)};
    // In a 560 box the volcano's mountain starts at x = 0.21 * 560 = 117.6, rounded to 118, and is
    // 324.8 wide, rounded to 325, so its centre lies at 280.5.
    const engine::Vector2 centre{x0 + size.x / 2, y0 + size.y / 2};
    // The position counts from the box's bottom-left corner, while the pivot in the middle makes
    // the rotation below turn the shape about its own centre.
    o->AddComponent<engine::RectTransform>()->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    o->transform().SetLocalRotation(shape.rotation);
    auto* image = o->AddComponent<engine::UiImage>();
    image->color = shape.color;
    image->raycastTarget = false;
    // A disc is a picture of its own: a panel rounded all the way has no straight middle to slice.
    const bool disc = shape.roundness >= 0.5f && std::abs(shape.box.width - shape.box.height) < 1e-3f;
    // A frog's eye, 0.26 by 0.26 with roundness 0.5, is a disc; the volcano's hill, 1.0 by 0.36
    // with the same roundness, is a pill and stays a panel.
    if (disc) image->sprite = DiscSprite();
    // Testing the sprite and not the disc flag also covers a disc whose sprite came back empty.
    // The hill in a 560 box is 202 high, so its radius is 101.
    if (!image->sprite) image->cornerRadius = shape.roundness * std::min(size.x, size.y);
  }
}

}  // namespace platform
