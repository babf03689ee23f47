#pragma once
// The tinted copies of one kept picture on SDL's software renderer. Its untinted blit is several
// times faster than its tinted one, so a tint drawn in two frames in a row is baked into a copy of
// the picture; a tint that changes every frame (a fade) is applied at the blit instead. Used by
// SdlSpriteCache and SdlTextCache, which own the pictures.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Copies a frame may still bake, and how many were baked.
struct SdlTintBudget {
  int left = 0;
  uint64_t baked = 0;
};

class SdlTintSet {
 public:
  SdlTintSet() = default;
  ~SdlTintSet();
  SdlTintSet(SdlTintSet&& other) noexcept;
  SdlTintSet& operator=(SdlTintSet&& other) noexcept;
  SdlTintSet(const SdlTintSet&) = delete;
  SdlTintSet& operator=(const SdlTintSet&) = delete;

  /// The texture to blit for color, with its colour and alpha mods set: a baked copy, or plain
  /// (width x height) tinted at the blit. frame counts up once per drawn frame.
  SDL_Texture* Pick(SDL_Renderer* renderer, SDL_Texture* plain, int width, int height, Color color, uint64_t frame,
                    SdlTintBudget& budget);
  /// Drops the tints unused for more than idle frames.
  void DropIdle(uint64_t frame, uint64_t idle);

  /// Tints kept (baked or waiting for their second frame) per picture.
  static constexpr size_t maxTints = 6;

 private:
  struct Tint {
    uint32_t rgba = 0;
    SDL_Texture* texture = nullptr;  // nullptr while the tint waits for its second frame
    uint64_t firstSeen = 0, lastUsed = 0;
  };
  static SDL_Texture* Bake(SDL_Renderer* renderer, SDL_Texture* plain, int width, int height, uint32_t rgba);
  void Clear();

  std::vector<Tint> tints_;
};

}  // namespace engine
