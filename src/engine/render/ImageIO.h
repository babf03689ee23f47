#pragma once
// PNG files to and from Images, through SDL2_image. Used by RenderSystem's textures, by
// screenshots and by the sprite tools; works without a window or a video driver.
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class ImageIO {
 public:
  /// Decodes a PNG (or any format SDL2_image reads) into RGBA; nullopt and a log line on failure.
  static std::optional<Image> LoadPng(const std::string& path);
  /// The picture's size from a PNG file's header, without decoding it; nullopt when the file is
  /// missing or does not start as a PNG (no log line: the caller decodes it to learn why).
  static std::optional<PixelSize> ReadPngSize(const std::string& path);
  /// Writes the image as PNG; false and a log line on failure.
  static bool SavePng(const Image& image, const std::string& path);
};

}  // namespace engine
