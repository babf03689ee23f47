#pragma once
// A picture that sprites and UI images draw: its size in pixels and, once drawn, its id in the
// backend. A picture read from a file is decoded only when first drawn (its size comes from the
// file's header); a picture made in memory waits to be uploaded, and a painted one is painted
// only when first drawn. Once uploaded, the pixels live in the backend alone. Owned by RenderSystem (cached by path or
// name) for the whole run; everyone else borrows a pointer, which stays valid until the RenderSystem is destroyed.
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Texture {
 public:
  /// A picture of that size in a PNG file, decoded when first drawn.
  Texture(std::string name, PixelSize size, std::string filePath);
  /// A picture made in memory.
  Texture(std::string name, Image image);
  /// A picture of that size that paint() makes when it is first drawn.
  Texture(std::string name, PixelSize size, std::function<Image()> paint);

  const std::string& name() const { return name_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  /// The file it is decoded from; empty for a picture made in memory.
  const std::string& filePath() const { return filePath_; }
  /// Its id in the backend once it has been drawn; 0 before.
  TextureId id() const { return id_; }

 private:
  friend class RenderSystem;  // uploads on first draw and replaces the pixels of a named texture
  std::string name_;
  PixelSize size_;
  std::string filePath_;
  // Filled in by the first draw, which may come through any borrowed pointer. A picture made in
  // memory waits in pending_ until a drawing backend holds it (headless runs keep it for screenshots).
  mutable std::optional<Image> pending_;
  // Makes the pixels of a painted picture; dropped once they are made.
  mutable std::function<Image()> paint_;
  mutable TextureId id_ = 0;
};

}  // namespace engine
