/*
 * Turns a styled string into white textures once and hands the same entry back on later requests.
 * Get looks the string up by a key built from its style and, on a miss, opens the font, draws the
 * letters and, if asked for, a second texture for the outline. Tinted then picks what to blit for
 * a colour, sharing one per-frame baking budget between all entries. EndFrame advances the frame
 * counter that Get stamps on entries, refills the budget and drops idle entries, so it has to run
 * once per frame, after the pointers from Get are finished with.
 */
#include "engine/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Joins the fields with '#': path "a.ttf", index 0, 24 px and outline 2 give "a.ttf#0#24#2".
std::string FontKey(const FontFace& face, int pixelSize, int outline) {
  return face.path + '#' + std::to_string(face.index) + '#' + std::to_string(pixelSize) + '#' +
         std::to_string(outline);
}

// Colour is left out of the key on purpose: the textures are white, so one entry serves the same
// string in each colour.
std::string EntryKey(const TextStyle& style, std::string_view text) {
  std::string key = FontKey(style.font, style.pixelSize, style.outline);
  key += '#' + std::to_string(style.wrapWidth) + '#' + std::to_string(static_cast<int>(style.align)) + '#';
  key += text;
  return key;
}

int TtfAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

}  // namespace

// Without baking the budget stays 0, so SdlTintSet::Pick makes no copies and tints at the blit.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer, bool bakeTints) : renderer_(renderer), bakeTints_(bakeTints) {
  budget_.left = bakeTints_ ? maxBakedPerFrame : 0;
}

// Has to run while the SDL renderer and SDL_ttf are still up, because both textures and fonts are
// released here.
SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : entries_) Free(entry);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

void SdlTextCache::Free(Entry& entry) {
  if (entry.fill) SDL_DestroyTexture(entry.fill);
  if (entry.outline) SDL_DestroyTexture(entry.outline);
  // Assigning a fresh entry also empties both tint sets, which destroys their baked copies.
  entry = {};
}

// The outline width is a setting of the font object itself, so each width gets its own open font
// instead of switching one back and forth. Fonts stay open until the destructor; a failed open is
// stored as nullptr and not tried again.
TTF_Font* SdlTextCache::Font(const FontFace& face, int pixelSize, int outline) {
  std::string key = FontKey(face, pixelSize, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = face.path.empty() ? nullptr : TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!font) {
    Log::Error("cannot open font " + face.path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  } else {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  fonts_.emplace(key, font);
  return font;
}

SDL_Texture* SdlTextCache::Rasterise(TTF_Font* font, const TextStyle& style, std::string_view text, int& w, int& h) {
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string s(text);
  // Alignment is not part of the font key, so styles share the font object and it must be set
  // before each drawing.
  TTF_SetFontWrappedAlign(font, TtfAlign(style.align));
  // wrapLength 0 breaks only at newlines.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, style.wrapWidth)));
  if (!surface) {
    Log::Error(std::string("cannot draw text \"") + s + "\": " + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// The pointer stays valid while the entry is in the map, which means until EndFrame drops it.
SdlTextCache::Entry* SdlTextCache::Get(const TextStyle& style, std::string_view text) {
  if (text.empty() || style.pixelSize < 1) return nullptr;
  std::string key = EntryKey(style, text);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    ++hits_;
    // A cached failure is renewed here as well, so it is not retried for as long as it keeps being
    // asked for.
    it->second.lastUsed = frame_;
    return it->second.fill ? &it->second : nullptr;
  }
  ++misses_;
  Entry entry;
  entry.lastUsed = frame_;
  if (TTF_Font* font = Font(style.font, style.pixelSize, 0)) {
    // The outline widens every line by its width on both sides: the fill wraps that much earlier,
    // so that both break at the same words and the outlined block stays inside the wrap width.
    TextStyle fillStyle = style;
    // With wrapWidth 200 and outline 3 the fill wraps at 194. The floor of 1 matters because 0
    // would turn wrapping off.
    if (style.outline > 0 && style.wrapWidth > 0)
      fillStyle.wrapWidth = std::max(1, style.wrapWidth - 2 * style.outline);
    entry.fill = Rasterise(font, fillStyle, text, entry.width, entry.height);
    entry.fillWidth = entry.width;
    entry.fillHeight = entry.height;
    // If the outline cannot be made, the entry keeps the fill's size and a zero offset and is
    // still usable as plain letters.
    if (entry.fill && style.outline > 0) {
      if (TTF_Font* outlined = Font(style.font, style.pixelSize, style.outline)) {
        int ow = 0, oh = 0;
        entry.outline = Rasterise(outlined, style, text, ow, oh);
        if (entry.outline) {
          entry.width = ow;
          entry.height = oh;
          entry.fillOffset = style.outline;
        }
      }
    }
  }
  // Failures are cached too, so a broken font logs once instead of every frame.
  auto [pos, inserted] = entries_.emplace(std::move(key), std::move(entry));
  return pos->second.fill ? &pos->second : nullptr;
}

SDL_Texture* SdlTextCache::Tinted(Entry& entry, bool outline, Color color) {
  SDL_Texture* plain = outline ? entry.outline : entry.fill;
  SdlTintSet& tints = outline ? entry.outlineTints : entry.fillTints;
  // After Get, width and height describe the outline texture when there is one, so the fill needs
  // its own pair; a baked copy is created at exactly this size.
  const int w = outline ? entry.width : entry.fillWidth, h = outline ? entry.height : entry.fillHeight;
  return tints.Pick(renderer_, plain, w, h, color, frame_, budget_);
}

void SdlTextCache::EndFrame() {
  ++frame_;
  budget_.left = bakeTints_ ? maxBakedPerFrame : 0;
  bool full = entries_.size() > maxEntries;
  // Sweeps every 60th frame, or each frame while over maxEntries. A label last used in frame 10
  // survives the sweep at 300 (290 idle) and goes at 360.
  if (frame_ % 60 != 0 && !full) return;
  // The counter has already moved on, so an entry used in the frame just ended is 1 frame old:
  // when full, only those are kept.
  uint64_t idle = full ? 1 : maxIdleFrames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > idle) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      it->second.fillTints.DropIdle(frame_, idle);
      it->second.outlineTints.DropIdle(frame_, idle);
      ++it;
    }
  }
}

}  // namespace engine
