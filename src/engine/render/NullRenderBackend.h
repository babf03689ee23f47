#pragma once
// The renderer of headless runs and tests: draws nothing, keeps the output size and texture sizes,
// and records the draw calls of the last frame so that tests can check what would be drawn and in
// which order. Owned by RenderSystem like any backend.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
 public:
  enum class DrawKind { Quad, Triangles, Line, Text };
  /// One recorded call: its kind, texture, colour, where it was placed (quad or text position,
  /// line start or first vertex), its size (quad) and its string (text).
  struct DrawRecord {
    DrawKind kind;
    TextureId texture = 0;
    Color color;
    Vector2 position;
    Vector2 size;
    std::string text;
    int pixelSize = 0;
    std::optional<PixelRect> clip;  // output pixels
  };

  /// Record keeps every draw of the last frame for inspection; Discard is for headless runs that
  /// only play, where walking the frame would be wasted work.
  enum class Mode { Record, Discard };

  /// A portrait 1080 x 1920 output unless told otherwise.
  explicit NullRenderBackend(PixelSize outputSize = {1080, 1920}, Mode mode = Mode::Record);

  void SetOutputSize(PixelSize size) { size_ = size; }

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  PixelSize OutputSize() const override { return size_; }
  TextureId CreateTexture(const Image& image) override;
  /// A texture known by its size alone: nothing is drawn here, so no pixels are needed.
  TextureId CreateSizedTexture(PixelSize size);
  void DestroyTexture(TextureId texture) override;
  void DrawQuad(const QuadDraw& quad) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                     const std::optional<PixelRect>& clip) override;
  void DrawLine(const LineDraw& line) override;
  void DrawText(const TextDraw& text) override;
  /// A fixed estimate: 0.55 em per Latin character, 1 em per CJK character, 1.2 em per line.
  Vector2 MeasureText(const TextStyle& style, std::string_view text) override;
  std::optional<Image> ReadPixels() override { return std::nullopt; }
  bool IsNull() const override { return true; }
  bool KeepsDraws() const override { return mode_ == Mode::Record; }

  /// Calls made since the last BeginFrame (the whole last frame once it has ended).
  const std::vector<DrawRecord>& draws() const { return draws_; }
  Color lastClearColor() const { return clear_; }
  int frameCount() const { return frames_; }
  /// Textures alive now, and the size a live id was created with ({0,0} for unknown ids).
  int liveTextureCount() const { return static_cast<int>(textures_.size()); }
  PixelSize TextureSize(TextureId texture) const;

 private:
  PixelSize size_;
  Mode mode_;
  Color clear_;
  int frames_ = 0;
  TextureId nextId_ = 1;
  std::unordered_map<TextureId, PixelSize> textures_;
  std::vector<DrawRecord> draws_;
};

}  // namespace engine
