// quellzor-sprites: draws every picture of the play scene (bricks, pickups, balls, effects and
// the star display) and writes them as PNG files. Usage: quellzor-sprites [OUTPUT_DIR]; without
// an argument the pictures go to the source tree's assets/Sprites, where they are checked in.
#include <filesystem>
#include <iostream>
#include <vector>

#include "BallSprites.h"
#include "BoardSprites.h"
#include "EffectSprites.h"
#include "PickupSprites.h"
#include "engine/render/ImageIO.h"

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : QZ_SPRITES_DIR;
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::cerr << "quellzor-sprites: cannot create " << out << ": " << error.message() << "\n";
    return 1;
  }
  int written = 0;
  for (auto make : {BoardSprites::Make, PickupSprites::Make, BallSprites::Make, EffectSprites::Make}) {
    for (const NamedSprite& sprite : make()) {
      const std::filesystem::path file = out / (sprite.name + ".png");
      if (!engine::ImageIO::SavePng(sprite.image, file.string())) return 1;
      ++written;
    }
  }
  std::cout << "quellzor-sprites: wrote " << written << " pictures to " << out.string() << "\n";
  return 0;
}
