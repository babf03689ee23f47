#pragma once
// A backend that draws nothing and keeps the bytes of every call made to it, so that two runs of
// the same drawing code can be compared: equal signatures draw equal pictures. The backdrop
// records its draws through one each frame to know whether its kept picture still holds.
// Measuring text is passed to the backend that really draws, whose fonts decide the sizes.
#include <cstddef>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class DrawSignature final : public RenderBackend {
 public:
  explicit DrawSignature(RenderBackend& drawing) : drawing_(drawing) {}

  const std::vector<std::byte>& bytes() const { return bytes_; }

  void BeginFrame(Color) override {}
  void EndFrame() override {}
  PixelSize OutputSize() const override { return drawing_.OutputSize(); }
  TextureId CreateTexture(const Image&) override { return 0; }
  void DestroyTexture(TextureId) override {}
  void DrawQuad(const QuadDraw& quad) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                     const std::optional<PixelRect>& clip) override;
  void DrawLine(const LineDraw& line) override;
  void DrawText(const TextDraw& text) override;
  Vector2 MeasureText(const TextStyle& style, std::string_view text) override {
    return drawing_.MeasureText(style, text);
  }
  std::optional<Image> ReadPixels() override { return std::nullopt; }

 private:
  template <class T>
  void Add(const T& value);
  void Add(const std::optional<PixelRect>& clip);
  void Add(std::string_view text);

  RenderBackend& drawing_;
  std::vector<std::byte> bytes_;
};

}  // namespace engine
