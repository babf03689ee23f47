/*
 * Keeps quads rasterised at their drawn size and angle, so that repeated draws become plain blits.
 * Draw looks a picture up by source, uv, size and angle, has Rasterise make it on a miss, then
 * blits it in the wanted tint. New pictures and tints share a per-frame budget, which EndFrame
 * refills while also dropping idle entries. When Draw returns false it has drawn nothing, and the
 * caller must draw the quad itself.
 */
#include "engine/render/SdlSpriteCache.h"

#include <SDL.h>

#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;

}  // namespace

size_t SdlSpriteCache::KeyHash::operator()(const Key& k) const {
  size_t h = k.source;
  for (uint32_t part : {k.u0, k.v0, k.u1, k.v1, static_cast<uint32_t>(k.width), static_cast<uint32_t>(k.height),
                        static_cast<uint32_t>(k.degrees)})
    h = h * 1000003u ^ part;
  return h;
}

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) { budget_.left = maxNewPerFrame; }

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

bool SdlSpriteCache::Draw(SDL_Texture* source, TextureId sourceId, Vector2 center, Vector2 size, float rotation,
                          Rect uv, Color color) {
  const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return false;
  // C++'s % keeps the sign, hence the second step: -90 becomes 270. Angles are cached in whole
  // degrees, so 29.8 is drawn as 30.
  const int degrees = ((static_cast<int>(std::lround(rotation)) % 360) + 360) % 360;
  // Position and colour are left out, so one entry serves the quad wherever it is and in whatever
  // tint.
  const Key key{sourceId,
                std::bit_cast<uint32_t>(uv.x),
                std::bit_cast<uint32_t>(uv.y),
                std::bit_cast<uint32_t>(uv.width),
                std::bit_cast<uint32_t>(uv.height),
                width,
                height,
                degrees};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (budget_.left <= 0) return false;
    --budget_.left;
    ++misses_;
    // The turned quad's bounding box, with a pixel of room for the slanted edges.
    const float r = static_cast<float>(degrees) * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const bool square = degrees % 90 == 0;
    Entry entry;
    // A 100 x 50 quad at 45 degrees spans 150 x 0.7071 = 106.07, rounded up to 107, plus 2 makes
    // 109.
    entry.width = static_cast<int>(std::ceil(width * c + height * s)) + (square ? 0 : 2);
    entry.height = static_cast<int>(std::ceil(width * s + height * c)) + (square ? 0 : 2);
    entry.texture = Rasterise(source, key, uv, entry.width, entry.height);
    if (!entry.texture) return false;
    it = entries_.emplace(key, std::move(entry)).first;
  }
  Entry& e = it->second;
  e.lastUsed = frame_;
  SDL_Texture* picture = e.tints.Pick(renderer_, e.texture, e.width, e.height, color, frame_, budget_);
  const SDL_Rect dst{static_cast<int>(std::lround(center.x - e.width / 2.f)),
                     static_cast<int>(std::lround(center.y - e.height / 2.f)), e.width, e.height};
  SDL_RenderCopy(renderer_, picture, nullptr, &dst);
  return true;
}

SDL_Texture* SdlSpriteCache::Rasterise(SDL_Texture* source, const Key& key, Rect uv, int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    Log::Error(std::string("cannot make a sprite texture: ") + SDL_GetError());
    return nullptr;
  }
  // Put back below, because the caller may itself be drawing into a target texture.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  // Transparent, so that the box outside the slanted edges shows nothing when blitted.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The source's texels are copied as they are; the tint is applied when the picture is blitted.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &blend);
  // Blending onto the transparent picture would scale the colours by alpha here and again at the
  // blit, darkening soft edges.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  const float r = static_cast<float>(key.degrees) * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  const float hw = key.width / 2.f, hh = key.height / 2.f, cx = width / 2.f, cy = height / 2.f;
  // Corners turned counter-clockwise on the screen (y down).
  auto corner = [&](float dx, float dy) { return SDL_FPoint{cx + dx * c + dy * s, cy - dx * s + dy * c}; };
  const SDL_Color white{255, 255, 255, 255};
  const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  const SDL_Vertex v[4] = {{corner(-hw, -hh), white, {u0, v0}},
                           {corner(hw, -hh), white, {u1, v0}},
                           {corner(hw, hh), white, {u1, v1}},
                           {corner(-hw, hh), white, {u0, v1}}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, source, v, 4, kIndices, 6);
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void SdlSpriteCache::Forget(TextureId sourceId) {
  std::erase_if(entries_, [&](auto& item) {
    // The id is only part of the key, so one source may have many entries and the whole map is
    // searched.
    if (item.first.source != sourceId) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

void SdlSpriteCache::EndFrame() {
  ++frame_;
  budget_.left = maxNewPerFrame;
  const bool full = entries_.size() > maxEntries;
  if (frame_ % 60 != 0 && !full) return;
  // An entry drawn in the frame just ended has an age of 1, as frame_ has already moved on. When
  // over the limit, an age of 2 is dropped, while pictures in current use stay even if they alone
  // exceed maxEntries.
  const uint64_t idle = full ? 1 : maxIdleFrames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > idle) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      it->second.tints.DropIdle(frame_, idle);
      ++it;
    }
  }
}

}  // namespace engine
