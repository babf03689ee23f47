#pragma once
// Rasterised text for SdlRenderBackend: opens SDL2_ttf fonts by (face, size, outline) and keeps
// one white texture per (font, size, outline, wrap, alignment, string), with its outline texture,
// so that a label is rasterised once and recoloured when drawn (on the software renderer a colour
// held from frame to frame is baked into a copy, SdlTintSet). Entries unused for a while are
// dropped at the end of a frame. Owned by the backend; lives on its SDL renderer.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlTintSet.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextCache {
 public:
  struct Entry {
    SDL_Texture* fill = nullptr;     // the letters, white
    SDL_Texture* outline = nullptr;  // the letters grown by the outline, white; null without one
    int width = 0, height = 0;       // the block: the outline texture's size when there is one
    int fillOffset = 0;              // where the fill sits inside the block (the outline width)
    int fillWidth = 0, fillHeight = 0;
    uint64_t lastUsed = 0;
    SdlTintSet fillTints, outlineTints;
  };

  /// bakeTints: keep held colours as tinted copies (for the software renderer, where it pays).
  SdlTextCache(SDL_Renderer* renderer, bool bakeTints);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  /// The rasterised block for this string; nullptr when the font cannot be opened or the string
  /// is empty.
  Entry* Get(const TextStyle& style, std::string_view text);
  /// The texture to blit for an entry's letters, or its outline, in color (mods set).
  SDL_Texture* Tinted(Entry& entry, bool outline, Color color);
  /// Drops entries unused for more than maxIdleFrames; call once per frame.
  void EndFrame();

  uint64_t hits() const { return hits_; }
  uint64_t misses() const { return misses_; }
  size_t size() const { return entries_.size(); }

  static constexpr uint64_t maxIdleFrames = 300;
  static constexpr size_t maxEntries = 4096;
  /// Tinted copies made per frame at most.
  static constexpr int maxBakedPerFrame = 64;

 private:
  TTF_Font* Font(const FontFace& face, int pixelSize, int outline);
  SDL_Texture* Rasterise(TTF_Font* font, const TextStyle& style, std::string_view text, int& w, int& h);
  void Free(Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::map<std::string, TTF_Font*> fonts_;  // nullptr marks a font that failed to open
  uint64_t frame_ = 0, hits_ = 0, misses_ = 0;
  bool bakeTints_;
  SdlTintBudget budget_;
};

}  // namespace engine
