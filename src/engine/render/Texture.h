#pragma once
// A picture that sprites and UI images draw: its size in pixels, its id in the backend, and its
// source pixels. Owned by RenderSystem (cached by path or name) for the whole run; everyone else
// borrows a pointer, which stays valid until the RenderSystem is destroyed.
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Texture {
 public:
  Texture(std::string name, Image image, TextureId id);

  const std::string& name() const { return name_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  /// The pixels it was made from (kept so that another backend can upload it again).
  const Image& image() const { return image_; }
  TextureId id() const { return id_; }

 private:
  friend class RenderSystem;  // replaces the pixels of a named texture in place
  std::string name_;
  Image image_;
  TextureId id_;
};

}  // namespace engine
