#pragma once
// The drawing interface between the engine and a graphics library. RenderSystem owns one backend
// and drives it once per frame: BeginFrame, draws in back-to-front order, EndFrame. Everything is
// in output pixels (the drawable's real pixels on HiDPI screens), origin at the top-left, y down.
// SdlRenderBackend draws with SDL2; NullRenderBackend only keeps sizes and records calls.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

/// A texture inside one backend; 0 is "no texture" (plain colour).
using TextureId = uint32_t;

struct PixelSize {
  int width = 0, height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

/// Rectangle in output pixels, origin top-left, y down.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

/// A quad centred on center, turned by rotation degrees counter-clockwise as seen on the screen.
struct QuadDraw {
  Vector2 center;
  Vector2 size;
  float rotation = 0;
  TextureId texture = 0;  // 0: filled with color
  Rect uv{0, 0, 1, 1};    // texture coordinates 0..1, origin at the texture's top-left;
                          // a negative width or height mirrors the picture
  Color color;            // tint (multiplies the texture)
  std::optional<PixelRect> clip;
};

/// One corner of a triangle: output pixels, colour, texture coordinates (0..1, top-left origin).
struct Vertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

/// A straight line of the given width (pixels), drawn as a quad with flat ends.
struct LineDraw {
  Vector2 from, to;
  float width = 1;
  Color color;
  std::optional<PixelRect> clip;
};

/// A font file and the face inside it (collections such as .ttc hold several).
struct FontFace {
  std::string path;
  int index = 0;
  bool operator==(const FontFace&) const = default;
};

enum class TextAlign { Left, Center, Right };

/// How a string is rasterised. The pixel size is the font's height in output pixels.
struct TextStyle {
  FontFace font;
  int pixelSize = 16;
  int outline = 0;                      // outline thickness in pixels, 0 for none
  int wrapWidth = 0;                    // break lines at this width in pixels; 0 breaks only at '\n'
  TextAlign align = TextAlign::Center;  // of the lines within the block
  bool operator==(const TextStyle&) const = default;
};

/// A block of text placed so that its pivot point lies on position. pivot (0,0) is the block's
/// top-left corner, (1,1) its bottom-right. The outline is drawn behind the letters.
struct TextDraw {
  std::string text;  // UTF-8
  TextStyle style;
  Color color;
  Color outlineColor = Color::black();
  Vector2 position;
  Vector2 pivot{0.5f, 0.5f};
  float rotation = 0;  // degrees counter-clockwise on the screen, about position
  std::optional<PixelRect> clip;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  /// Starts a frame: clears the whole output with clear.
  virtual void BeginFrame(Color clear) = 0;
  /// Finishes the frame (presents it on a window).
  virtual void EndFrame() = 0;
  /// Size of the output in pixels; may change between frames when the window is resized.
  virtual PixelSize OutputSize() const = 0;

  /// Uploads an RGBA image; the id stays valid until DestroyTexture or the backend's end.
  virtual TextureId CreateTexture(const Image& image) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  /// A texture that draws can go into, holding an opaque picture kept between frames (drawn as
  /// it is, without blending); 0 where the backend has none. DestroyTexture frees it.
  virtual TextureId CreateTargetTexture(PixelSize) { return 0; }
  /// Sends the draws that follow into a target texture, or back to the output with 0.
  virtual void SetDrawTarget(TextureId) {}

  virtual void DrawQuad(const QuadDraw& quad) = 0;
  /// Triangles as consecutive vertex triples (radial fills, discs, gradients).
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                             const std::optional<PixelRect>& clip) = 0;
  virtual void DrawLine(const LineDraw& line) = 0;
  /// Rasterised text is cached by (font, size, outline, wrap, alignment, string); colours are
  /// applied when drawing, so fading text does not fill the cache.
  virtual void DrawText(const TextDraw& text) = 0;
  /// Size in pixels of the block that DrawText would draw for this string and style.
  virtual Vector2 MeasureText(const TextStyle& style, std::string_view text) = 0;

  /// The current frame's pixels; nullopt where the backend has none (the null backend).
  virtual std::optional<Image> ReadPixels() = 0;
  /// True for the null backend: nothing is drawn, so callers may skip work that only shows.
  virtual bool IsNull() const { return false; }
  /// False for a backend that throws every draw away: the frame is then not walked at all.
  virtual bool KeepsDraws() const { return true; }

  /// ReadPixels written as a PNG; false (and a log line) when there are no pixels or the write fails.
  bool SaveScreenshot(const std::string& path);
};

}  // namespace engine
