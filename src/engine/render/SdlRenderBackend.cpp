/*
 * Turns the engine's draw calls into SDL calls on one renderer, either a window's or a software
 * one over a surface. Texture ids lead through textures_ to SDL textures, and id 0 means a plain
 * colour. A textured quad tries an unscaled blit first, then the sprite cache where there is one,
 * then two triangles. Draws set their clip through SetClip, whose clip_ has to keep matching SDL's
 * own state. EndFrame also closes the frame for the text and sprite caches, so it belongs after
 * the last draw.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SdlSpriteCache.h"
#include "engine/render/SdlTextCache.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
  // Clamped before scaling, since a value outside 0..1 would not fit the byte; 0.5 becomes 128.
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Corner of a quad: offset (y down) from the centre turned counter-clockwise on the screen.
SDL_FPoint Corner(Vector2 center, float dx, float dy, float c, float s) {
  // At 90 degrees c is 0 and s is 1, so the offset (10, 0) turns to (0, -10), which is straight
  // above the centre.
  return {center.x + dx * c + dy * s, center.y - dx * s + dy * c};
}

// The remainder is taken to the nearest multiple of 360, so 720 and -360 count as upright too.
bool Upright(float rotation) { return std::fabs(std::remainder(rotation, 360.f)) < 1e-3f; }

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The quad's pixels: its edges rounded to whole pixels, as the blitter places them.
SDL_Rect PixelBox(Vector2 center, Vector2 size) {
  // Edges are rounded, not the size, so that neighbours meet without a gap: quads spanning 0 to
  // 10.5 and 10.5 to 21 become 0 to 11 and 11 to 21.
  const int x0 = static_cast<int>(std::lround(center.x - size.x / 2));
  const int y0 = static_cast<int>(std::lround(center.y - size.y / 2));
  const int x1 = static_cast<int>(std::lround(center.x + size.x / 2));
  const int y1 = static_cast<int>(std::lround(center.y + size.y / 2));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  const bool software = IsSoftware(renderer_);
  text_ = std::make_unique<SdlTextCache>(renderer_, software);
  if (software) sprites_ = std::make_unique<SdlSpriteCache>(renderer_);
  if (TTF_Init() == 0)
    ttfStarted_ = true;
  else
    Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  // This mode governs fills and geometry without a texture; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The order matters: textures, the caches' included, must go before the renderer they were made
// on, and the surface after the renderer that draws on it. TTF_Quit runs only to match a TTF_Init
// that succeeded.
SdlRenderBackend::~SdlRenderBackend() {
  text_.reset();
  sprites_.reset();
  for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (ttfStarted_) TTF_Quit();
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(PixelSize size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.width), std::max(1, size.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
    // No backend owns the surface yet, so it is freed here; on success the constructor takes over
    // both.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlRenderBackend>(renderer, surface);
}

void SdlRenderBackend::BeginFrame(Color clear) {
  SetClip(std::nullopt);
  SDL_Color c = ToSdl(clear);
  // The clear colour's own alpha is ignored: a frame starts opaque.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderBackend::EndFrame() {
  SetClip(std::nullopt);
  // An offscreen renderer has no window to present to; its picture is fetched with ReadPixels.
  if (!surface_) SDL_RenderPresent(renderer_);
  text_->EndFrame();
  if (sprites_) sprites_->EndFrame();
}

PixelSize SdlRenderBackend::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

TextureId SdlRenderBackend::CreateTexture(const Image& image) {
  // 0 doubles as the failure value, which is why nextId_ starts at 1.
  if (image.empty()) return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!texture) {
    Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  // The pitch is the bytes in a row at four per pixel: 400 for an image 100 wide.
  SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureId id = nextId_++;
  textures_[id] = {texture, image.width(), image.height()};
  return id;
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  // Cached pictures are keyed by this id and would otherwise hold their memory until they had been
  // idle long enough.
  if (sprites_) sprites_->Forget(texture);
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

TextureId SdlRenderBackend::CreateTargetTexture(PixelSize size) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           std::max(1, size.width), std::max(1, size.height));
  if (!texture) {
    Log::Error(std::string("cannot create a target texture: ") + SDL_GetError());
    return 0;
  }
  // It holds an opaque picture: copied as it is, which is the blitter's fastest path.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  TextureId id = nextId_++;
  textures_[id] = {texture, size.width, size.height};
  return id;
}

void SdlRenderBackend::SetDrawTarget(TextureId target) {
  auto it = textures_.find(target);
  // Dropped before the switch: SDL sets the default target's clip aside and starts a texture
  // target without one, so clip_ agrees with SDL on both sides. Id 0 or an unknown id selects the
  // default target.
  SetClip(std::nullopt);
  SDL_SetRenderTarget(renderer_, it == textures_.end() ? nullptr : it->second.texture);
}

void SdlRenderBackend::SetClip(const std::optional<PixelRect>& clip) {
  // A run of draws with the same clip costs one SDL call; this holds only while clip changes on
  // this renderer go through here.
  if (clip == clip_) return;
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::DrawTexturedQuad(SDL_Texture* texture, Vector2 center, Vector2 size, float rotation, Rect uv,
                                        Color color) {
  float r = rotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  float hw = size.x / 2, hh = size.y / 2;
  SDL_Color col = ToSdl(color);
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  // Corners run clockwise from the top left, matching kIndices, whose two triangles share the
  // diagonal from corner 0 to corner 2.
  SDL_Vertex v[4] = {{Corner(center, -hw, -hh, c, s), col, {u0, v0}},
                     {Corner(center, hw, -hh, c, s), col, {u1, v0}},
                     {Corner(center, hw, hh, c, s), col, {u1, v1}},
                     {Corner(center, -hw, hh, c, s), col, {u0, v1}}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

bool SdlRenderBackend::BlitUnscaled(SDL_Texture* texture, int width, int height, Vector2 center, Vector2 size,
                                    float rotation, Rect uv, Color color) {
  const bool whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
  if (!Upright(rotation) || !whole) return false;
  // Sizes are compared after rounding, so a 64 x 64 texture asked for at 63.6 x 64.4 is still
  // blitted, at exactly 64 x 64.
  if (std::lround(size.x) != width || std::lround(size.y) != height) return false;
  const SDL_Color c = ToSdl(color);
  // The tint stays on the texture after the blit, so it is set afresh each time.
  // SDL_RenderGeometry ignores it and takes its colours from the vertices.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_Rect dst{static_cast<int>(std::lround(center.x - width / 2.f)),
                     static_cast<int>(std::lround(center.y - height / 2.f)), width, height};
  SDL_RenderCopy(renderer_, texture, nullptr, &dst);
  return true;
}

void SdlRenderBackend::DrawQuad(const QuadDraw& quad) {
  SetClip(quad.clip);
  if (!quad.texture) {
    if (!Upright(quad.rotation))
      return DrawTexturedQuad(nullptr, quad.center, quad.size, quad.rotation, quad.uv, quad.color);
    const SDL_Color c = ToSdl(quad.color);
    const SDL_Rect box = PixelBox(quad.center, quad.size);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &box);
    return;
  }
  auto it = textures_.find(quad.texture);
  if (it == textures_.end()) return;
  const TextureEntry& t = it->second;
  if (BlitUnscaled(t.texture, t.width, t.height, quad.center, quad.size, quad.rotation, quad.uv, quad.color)) return;
  // The cache declines quads that are too small or too large, or when this frame's budget is
  // spent; the geometry below then draws them.
  if (sprites_ && sprites_->Draw(t.texture, quad.texture, quad.center, quad.size, quad.rotation, quad.uv, quad.color))
    return;
  DrawTexturedQuad(t.texture, quad.center, quad.size, quad.rotation, quad.uv, quad.color);
}

void SdlRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     const std::optional<PixelRect>& clip) {
  SDL_Texture* tex = nullptr;
  if (texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    tex = it->second.texture;
  }
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (const Vertex& in : vertices) v.push_back({{in.position.x, in.position.y}, ToSdl(in.color), {in.uv.x, in.uv.y}});
  SetClip(clip);
  // Leftover vertices that make no whole triangle are dropped: 8 vertices draw 6.
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0);
}

void SdlRenderBackend::DrawLine(const LineDraw& line) {
  Vector2 d = line.to - line.from;
  float length = d.magnitude();
  // Without length there is no direction to turn the quad to, so nothing is drawn.
  if (length <= 0) return;
  // The screen is y down, so the on-screen counter-clockwise angle is atan2(-dy, dx).
  float degrees = std::atan2(-d.y, d.x) * Mathf::Rad2Deg;
  SetClip(line.clip);
  // The line is a quad as wide as the line is long, centred between its ends: (0, 0) to (0, 10)
  // gives length 10, centre (0, 5) and -90 degrees.
  DrawTexturedQuad(nullptr, (line.from + line.to) * 0.5f, {length, line.width}, degrees, {0, 0, 1, 1}, line.color);
}

void SdlRenderBackend::DrawText(const TextDraw& text) {
  SdlTextCache::Entry* e = text_->Get(text.style, text.text);
  if (!e) return;
  SetClip(text.clip);
  Vector2 size{static_cast<float>(e->width), static_cast<float>(e->height)};
  // Offset of the block's centre from the anchor (y down), turned about the anchor.
  Vector2 off{(0.5f - text.pivot.x) * size.x, (0.5f - text.pivot.y) * size.y};
  float r = text.rotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  // With pivot (0, 0.5) and a 200 x 40 block, off is (100, 0): unturned, the block's left edge
  // lies on the anchor.
  SDL_FPoint ctr = Corner(text.position, off.x, off.y, c, s);
  Vector2 center{ctr.x, ctr.y};
  if (text.rotation == 0) {
    // Whole pixels keep unrotated letters sharp.
    center = {std::round(center.x - size.x / 2) + size.x / 2, std::round(center.y - size.y / 2) + size.y / 2};
  }
  // Upright labels are blitted as they were rasterised; turned ones go through the geometry.
  auto draw = [&](bool outline, Vector2 at, int w, int h, Color color) {
    if (Upright(text.rotation)) {
      const SDL_Rect dst{static_cast<int>(std::lround(at.x - w / 2.f)), static_cast<int>(std::lround(at.y - h / 2.f)),
                         w, h};
      SDL_RenderCopy(renderer_, text_->Tinted(*e, outline, color), nullptr, &dst);
      return;
    }
    const Vector2 drawn{static_cast<float>(w), static_cast<float>(h)};
    DrawTexturedQuad(outline ? e->outline : e->fill, at, drawn, text.rotation, {0, 0, 1, 1}, color);
  };
  // The outline goes first so that the fill covers its middle.
  if (e->outline) draw(true, center, e->width, e->height, text.outlineColor);
  // The fill sits fillOffset pixels in from the outline block's top-left corner.
  Vector2 fillOff{e->fillOffset + e->fillWidth / 2.f - size.x / 2, e->fillOffset + e->fillHeight / 2.f - size.y / 2};
  // For an outline block 204 wide, a fill 200 wide and a fillOffset of 2, the x offset is 2 + 100
  // - 102 = 0, so the fill is centred.
  SDL_FPoint fc = Corner(center, fillOff.x, fillOff.y, c, s);
  draw(false, {fc.x, fc.y}, e->fillWidth, e->fillHeight, text.color);
}

Vector2 SdlRenderBackend::MeasureText(const TextStyle& style, std::string_view text) {
  // Empty text keeps the height of one line at zero width. Other text is measured from the cache
  // entry DrawText would use, so measured and drawn sizes agree.
  if (text.empty()) return {0, static_cast<float>(style.pixelSize)};
  const SdlTextCache::Entry* e = text_->Get(style, text);
  if (!e) return {};
  return {static_cast<float>(e->width), static_cast<float>(e->height)};
}

// On a window, read before EndFrame: SDL treats the back buffer as invalid once it has been
// presented.
std::optional<Image> SdlRenderBackend::ReadPixels() {
  PixelSize size = OutputSize();
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  SetClip(std::nullopt);
  Image image(size.width, size.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels().data(), size.width * 4) != 0) {
    Log::Error(std::string("cannot read the frame's pixels: ") + SDL_GetError());
    return std::nullopt;
  }
  // The frame is opaque; some drivers leave the alpha byte undefined.
  for (size_t i = 3; i < image.pixels().size(); i += 4) image.pixels()[i] = 255;
  return image;
}

}  // namespace engine
