/*
 * Saves the current frame by passing ReadPixels' result to ImageIO; without pixels it fails before
 * any file is written.
 */
#include "engine/render/RenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/ImageIO.h"

namespace engine {

bool RenderBackend::SaveScreenshot(const std::string& path) {
  std::optional<Image> pixels = ReadPixels();
  if (!pixels) {
    Log::Error("screenshot " + path + ": this renderer has no pixels to save");
    return false;
  }
  return ImageIO::SavePng(*pixels, path);
}

}  // namespace engine
