#pragma once
// The SDL2 renderer behind RenderBackend: quads as blits where they are upright and as
// SDL_RenderGeometry where they are not, triangles and lines through SDL_RenderGeometry, text
// through SdlTextCache. On the software renderer textured quads go through SdlSpriteCache. Draws either into a
// window's renderer (made by Window) or into an offscreen surface with SDL's software renderer, which needs no display
// (screenshots of headless runs, tests). Owns its SDL_Renderer and everything made on it.
#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlSpriteCache;
class SdlTextCache;

class SdlRenderBackend final : public RenderBackend {
 public:
  /// Takes ownership of a renderer (and of the surface it draws on, for offscreen ones).
  explicit SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
  ~SdlRenderBackend() override;

  /// A software renderer drawing into a size.width x size.height surface; nullptr and a log
  /// line when SDL cannot make one.
  static std::unique_ptr<SdlRenderBackend> CreateOffscreen(PixelSize size);

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  PixelSize OutputSize() const override;
  TextureId CreateTexture(const Image& image) override;
  void DestroyTexture(TextureId texture) override;
  TextureId CreateTargetTexture(PixelSize size) override;
  void SetDrawTarget(TextureId target) override;
  void DrawQuad(const QuadDraw& quad) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                     const std::optional<PixelRect>& clip) override;
  void DrawLine(const LineDraw& line) override;
  void DrawText(const TextDraw& text) override;
  Vector2 MeasureText(const TextStyle& style, std::string_view text) override;
  std::optional<Image> ReadPixels() override;

  const SdlTextCache& textCache() const { return *text_; }
  /// The software renderer's cache of pictures at their drawn size; nullptr on other renderers.
  const SdlSpriteCache* spriteCache() const { return sprites_.get(); }

 private:
  struct TextureEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  void SetClip(const std::optional<PixelRect>& clip);
  void DrawTexturedQuad(SDL_Texture* texture, Vector2 center, Vector2 size, float rotation, Rect uv, Color color);
  /// An upright quad showing a whole texture at its own size: a plain blit. False otherwise.
  bool BlitUnscaled(SDL_Texture* texture, int width, int height, Vector2 center, Vector2 size, float rotation, Rect uv,
                    Color color);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  std::unique_ptr<SdlTextCache> text_;
  std::unique_ptr<SdlSpriteCache> sprites_;
  std::unordered_map<TextureId, TextureEntry> textures_;
  TextureId nextId_ = 1;
  std::optional<PixelRect> clip_;
  bool ttfStarted_ = false;
};

}  // namespace engine
