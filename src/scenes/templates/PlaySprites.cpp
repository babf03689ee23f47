/*
 * Turns names and colour indexes into play pictures; a texture that fails to load yields an empty
 * sprite.
 */
#include "scenes/templates/PlaySprites.h"

#include "content/PlayPalette.h"
#include "engine/resources/Resources.h"

engine::Sprite PlaySprites::Load(const std::string& name) {
  engine::Texture* texture = engine::Resources::LoadTexture("Sprites/" + name);
  return texture ? engine::Sprite::Whole(texture) : engine::Sprite{};
}

std::string PlaySprites::Brick(int colorIndex) {
  // Wraps any index into 0..7, negatives too: 9 gives 1, and -1 gives (-1 + 8) % 8 = 7.
  return std::string("brick_") + PlayPalette::kBrickNames[((colorIndex % 8) + 8) % 8];
}

std::string PlaySprites::Triangle(const std::string& form, int colorIndex) {
  return "tri_" + form + "_" + PlayPalette::kBrickNames[((colorIndex % 8) + 8) % 8];
}
