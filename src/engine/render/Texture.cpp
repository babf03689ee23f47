/*
 * Each constructor records the size and one source of pixels, without decoding, painting or
 * uploading anything.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(std::string name, PixelSize size, std::string filePath)
    : name_(std::move(name)), size_(size), filePath_(std::move(filePath)) {}

// size_ is declared before pending_, so the dimensions are read before the image is moved away.
Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), size_{image.width(), image.height()}, pending_(std::move(image)) {}

Texture::Texture(std::string name, PixelSize size, std::function<Image()> paint)
    : name_(std::move(name)), size_(size), paint_(std::move(paint)) {}

}  // namespace engine
