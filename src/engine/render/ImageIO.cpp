/*
 * Moves pictures between files and Images through SDL surfaces, and can read a PNG's size from its
 * first bytes alone. Loading converts whatever was decoded to R, G, B, A bytes and copies them
 * out; saving wraps the Image's own bytes in a surface. Loading and saving log why they failed,
 * while the size reader just returns nullopt.
 */
#include "engine/render/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

std::optional<Image> ImageIO::LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("cannot read image " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  // The decoded surface may have a palette or no alpha. Conversion makes a new surface with four
  // bytes per pixel, so the first is freed before the result is checked.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("cannot convert image " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, because a surface's pitch may be larger than width * 4 while Image rows are
  // packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.pixels()[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<PixelSize> ImageIO::ReadPngSize(const std::string& path) {
  // The signature, then the IHDR chunk: its length (13), its type, the width and the height.
  static constexpr std::array<uint8_t, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  std::array<uint8_t, 24> head{};
  std::ifstream file(path, std::ios::binary);
  // A file shorter than 24 bytes stops here, so the fixed offsets below always have data.
  if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(kStart.begin(), kStart.end(), head.begin())) return std::nullopt;
  // PNG stores integers high byte first: bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080.
  auto bigEndian = [&](size_t at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
  };
  const uint32_t width = bigEndian(16), height = bigEndian(20);
  // Sizes PNG allows that no texture could hold are left to the decoder to refuse.
  constexpr uint32_t kLargest = 1u << 15;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

bool ImageIO::SavePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    Log::Error("cannot save an empty image to " + path);
    return false;
  }
  // ABGR8888 is R, G, B, A in memory order on little- and big-endian machines alike.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(), image.height(),
                                         32, image.width() * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    Log::Error("cannot save image " + path + ": " + SDL_GetError());
    return false;
  }
  int rc = IMG_SavePNG(surface, path.c_str());
  // The surface only borrowed the image's bytes, so freeing it leaves them with the image.
  SDL_FreeSurface(surface);
  if (rc != 0) {
    Log::Error("cannot write PNG " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
