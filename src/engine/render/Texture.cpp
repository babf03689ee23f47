#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(std::string name, Image image, TextureId id)
    : name_(std::move(name)), image_(std::move(image)), id_(id) {}

}  // namespace engine
