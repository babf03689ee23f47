// quellzor-howto: draws the how-to-play panel's nine pages (Sprites/howto/tut1..tut9), the HUD's
// icons (Sprites/hud_*, the bonus, sight and mission pictures) and the dialogs' buttons, tabs and
// switches, and writes them as PNG files.
// Usage: quellzor-howto [ASSETS_DIR]; without an argument the source tree's assets folder, where
// they are checked in. The pages are drawn from the play pictures already in ASSETS_DIR/Sprites.
#include <filesystem>
#include <iostream>

#include "DialogIcons.h"
#include "HowtoPages.h"
#include "HudIcons.h"
#include "engine/render/ImageIO.h"

namespace fs = std::filesystem;

namespace {

bool Write(const std::vector<NamedSprite>& pictures, const fs::path& folder, int& written) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    std::cerr << "quellzor-howto: cannot create " << folder << ": " << error.message() << "\n";
    return false;
  }
  for (const NamedSprite& picture : pictures) {
    if (picture.image.empty()) {
      std::cerr << "quellzor-howto: " << picture.name << " could not be drawn here\n";
      return false;
    }
    if (!engine::ImageIO::SavePng(picture.image, (folder / (picture.name + ".png")).string())) return false;
    ++written;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path assets = argc > 1 ? argv[1] : QZ_ASSETS_DIR;
  if (!fs::is_directory(assets / "Sprites")) {
    std::cerr << "quellzor-howto: " << (assets / "Sprites") << " holds no play pictures; run quellzor-sprites first\n";
    return 1;
  }
  int written = 0;
  if (!Write(HudIcons::Make(), assets / "Sprites", written)) return 1;
  if (!Write(DialogIcons::Make(), assets / "Sprites", written)) return 1;
  if (!Write(HowtoPages::Make(assets.string()), assets / "Sprites" / "howto", written)) return 1;
  std::cout << "quellzor-howto: wrote " << written << " pictures to " << (assets / "Sprites").string() << "\n";
  return 0;
}
