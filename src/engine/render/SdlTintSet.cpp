/*
 * Decides, for each draw of a picture, whether to tint it at the blit or to use a copy with the
 * colour already baked in. Pick remembers colours by their packed 8-bit value and bakes one when
 * it returns in the next frame and the caller's budget allows. The set owns the baked copies,
 * while the plain picture stays the caller's. DropIdle must be given the same frame counter as
 * Pick.
 */
#include "engine/render/SdlTintSet.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Rounds to the nearest step, so 0.5 becomes 128; colours that differ by less than a step share
// one tint.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

// The mods stay on a texture after the blit, so they are set on each pick, white included, or the
// previous colour would leak into the next draw.
SDL_Texture* BlitAs(SDL_Texture* texture, uint32_t rgba) {
  SDL_SetTextureColorMod(texture, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255);
  SDL_SetTextureAlphaMod(texture, rgba & 255);
  return texture;
}

constexpr uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

SdlTintSet::~SdlTintSet() { Clear(); }

// Leaves the source empty, so each copy is destroyed by one owner only.
SdlTintSet::SdlTintSet(SdlTintSet&& other) noexcept : tints_(std::exchange(other.tints_, {})) {}

SdlTintSet& SdlTintSet::operator=(SdlTintSet&& other) noexcept {
  if (this != &other) {
    Clear();
    tints_ = std::exchange(other.tints_, {});
  }
  return *this;
}

void SdlTintSet::Clear() {
  for (const Tint& tint : tints_)
    if (tint.texture) SDL_DestroyTexture(tint.texture);
  tints_.clear();
}

// A colour first seen in frame 10 is drawn from plain; if it returns in frame 11 it is baked. If
// it returns only in frame 13, firstSeen restarts at 13 and the wait begins again. A second draw
// within the same frame does not count as a return.
SDL_Texture* SdlTintSet::Pick(SDL_Renderer* renderer, SDL_Texture* plain, int width, int height, Color color,
                              uint64_t frame, SdlTintBudget& budget) {
  const uint32_t rgba = static_cast<uint32_t>(Byte(color.r)) << 24 | static_cast<uint32_t>(Byte(color.g)) << 16 |
                        static_cast<uint32_t>(Byte(color.b)) << 8 | Byte(color.a);
  if (rgba == kWhite) return BlitAs(plain, kWhite);
  auto tint = std::find_if(tints_.begin(), tints_.end(), [&](const Tint& t) { return t.rgba == rgba; });
  if (tint == tints_.end()) {
    if (tints_.size() >= maxTints) {
      // Room is made only from tints that did not come back the next frame (the steps of a fade).
      auto stale = std::find_if(tints_.begin(), tints_.end(),
                                [&](const Tint& t) { return !t.texture && t.lastUsed + 1 < frame; });
      if (stale == tints_.end()) return BlitAs(plain, rgba);
      // Only unbaked tints are chosen, so there is no texture to destroy here.
      tints_.erase(stale);
    }
    tints_.push_back({rgba, nullptr, frame, frame});
    return BlitAs(plain, rgba);
  }
  if (!tint->texture) {
    if (tint->lastUsed + 1 < frame) tint->firstSeen = frame;
    if (tint->firstSeen < frame && budget.left > 0) {
      // A failed bake uses up budget too, but leaves texture null, so the tint is drawn from plain
      // and may be tried again next frame.
      --budget.left;
      tint->texture = Bake(renderer, plain, width, height, rgba);
      if (tint->texture) ++budget.baked;
    }
  }
  tint->lastUsed = frame;
  return tint->texture ? BlitAs(tint->texture, kWhite) : BlitAs(plain, rgba);
}

SDL_Texture* SdlTintSet::Bake(SDL_Renderer* renderer, SDL_Texture* plain, int width, int height, uint32_t rgba) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    Log::Error(std::string("cannot make a tinted copy of a picture: ") + SDL_GetError());
    return nullptr;
  }
  // Baking happens in the middle of drawing, so the current render target is remembered and put
  // back afterwards.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, texture);
  // The tinted texels replace the cleared ones: the copy then blends as the tinted blit would.
  SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, BlitAs(plain, rgba), nullptr, nullptr);
  SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void SdlTintSet::DropIdle(uint64_t frame, uint64_t idle) {
  // Tint does not free its texture itself, so the predicate does it just before the element is
  // removed. frame must not be behind lastUsed, or the unsigned difference wraps.
  std::erase_if(tints_, [&](const Tint& tint) {
    if (frame - tint.lastUsed <= idle) return false;
    if (tint.texture) SDL_DestroyTexture(tint.texture);
    return true;
  });
}

}  // namespace engine
