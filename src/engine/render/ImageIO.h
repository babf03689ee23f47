#pragma once
// PNG files to and from Images, through SDL2_image. Used by RenderSystem::LoadTexture, by
// screenshots and by the sprite tools; works without a window or a video driver.
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class ImageIO {
 public:
  /// Decodes a PNG (or any format SDL2_image reads) into RGBA; nullopt and a log line on failure.
  static std::optional<Image> LoadPng(const std::string& path);
  /// Writes the image as PNG; false and a log line on failure.
  static bool SavePng(const Image& image, const std::string& path);
};

}  // namespace engine
