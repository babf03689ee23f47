#pragma once
// Pictures drawn at their on-screen size and angle, for SDL's software renderer: its triangle
// rasteriser costs far more per pixel than its blitter, so a textured quad is rasterised once into
// a snug texture (turned to the nearest whole degree) and then only blitted; tints held from frame
// to frame are baked into copies (SdlTintSet). Entries unused for a while are dropped at the end of
// a frame. Owned by SdlRenderBackend.
#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlTintSet.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlSpriteCache {
 public:
  explicit SdlSpriteCache(SDL_Renderer* renderer);
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  /// Draws the quad from the cache, rasterising it first when it is new; false when the quad is
  /// too small or this frame's budget of new pictures is spent (the caller then draws it itself).
  bool Draw(SDL_Texture* source, TextureId sourceId, Vector2 center, Vector2 size, float rotation, Rect uv,
            Color color);
  /// Forgets every picture made from a texture that is being destroyed.
  void Forget(TextureId sourceId);
  /// Drops entries unused for more than maxIdleFrames; call once per frame.
  void EndFrame();

  size_t size() const { return entries_.size(); }
  uint64_t misses() const { return misses_; }
  /// Tinted copies made so far.
  uint64_t tintsBaked() const { return budget_.baked; }

  static constexpr uint64_t maxIdleFrames = 120;
  static constexpr size_t maxEntries = 2048;
  /// New pictures (and tinted copies) per frame: a picture that changes size every frame (a scale pulse) must not make
  /// hundreds of textures in one frame.
  static constexpr int maxNewPerFrame = 96;

 private:
  struct Key {
    TextureId source;
    uint32_t u0, v0, u1, v1;  // the texture coordinates' bits
    int width, height, degrees;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
    SdlTintSet tints;
  };

  SDL_Texture* Rasterise(SDL_Texture* source, const Key& key, Rect uv, int width, int height);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  uint64_t frame_ = 0, misses_ = 0;
  SdlTintBudget budget_;  // new pictures and tinted copies left to make this frame
};

}  // namespace engine
