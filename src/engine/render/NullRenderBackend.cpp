/*
 * Answers the backend interface with bookkeeping instead of pixels. Textures are ids mapped to
 * sizes, and draw calls are appended in call order to a list that BeginFrame empties, so a
 * finished frame stays readable until the next one starts. Text sizes come from counting
 * characters, which needs no font.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>

namespace engine {
namespace {

// Counts UTF-8 code points, wide ones (CJK, Hangul, kana, full-width forms) separately.
void CountGlyphs(std::string_view text, int& narrow, int& wide) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    unsigned cp = c;
    if (len > 1) {
      // The mask keeps the lead byte's payload bits: for three bytes it is 0xFF >> 4 = 0x0F, so E4
      // B8 AD becomes 0x4, 0x138 and then 0x4E2D, a wide character.
      cp = c & (0xFF >> (len + 1));
      for (int k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    }
    (cp >= 0x1100 ? wide : narrow) += 1;
    i += len;
  }
}

}  // namespace

// The draw methods do not look at the mode; it is only reported through KeepsDraws, for the caller
// to act on.
NullRenderBackend::NullRenderBackend(PixelSize outputSize, Mode mode) : size_(outputSize), mode_(mode) {}

void NullRenderBackend::BeginFrame(Color clear) {
  clear_ = clear;
  draws_.clear();
}

void NullRenderBackend::EndFrame() { ++frames_; }

TextureId NullRenderBackend::CreateTexture(const Image& image) {
  return CreateSizedTexture({image.width(), image.height()});
}

TextureId NullRenderBackend::CreateSizedTexture(PixelSize size) {
  // Ids count up from 1 and are not handed out again after DestroyTexture, so 0 stays free to mean
  // no texture.
  TextureId id = nextId_++;
  textures_[id] = size;
  return id;
}

void NullRenderBackend::DestroyTexture(TextureId texture) { textures_.erase(texture); }

PixelSize NullRenderBackend::TextureSize(TextureId texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? PixelSize{} : it->second;
}

void NullRenderBackend::DrawQuad(const QuadDraw& quad) {
  draws_.push_back({DrawKind::Quad, quad.texture, quad.color, quad.center, quad.size, {}, 0, quad.clip});
}

void NullRenderBackend::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                      const std::optional<PixelRect>& clip) {
  Vector2 first = vertices.empty() ? Vector2{} : vertices.front().position;
  Color color = vertices.empty() ? Color::white() : vertices.front().color;
  // The size field carries the vertex count here: two triangles are recorded as {6, 0}.
  draws_.push_back(
      {DrawKind::Triangles, texture, color, first, {static_cast<float>(vertices.size()), 0}, {}, 0, clip});
}

void NullRenderBackend::DrawLine(const LineDraw& line) {
  // The size is the offset from start to end, so its parts can be negative.
  draws_.push_back({DrawKind::Line, 0, line.color, line.from, line.to - line.from, {}, 0, line.clip});
}

void NullRenderBackend::DrawText(const TextDraw& text) {
  draws_.push_back({DrawKind::Text, 0, text.color, text.position, MeasureText(text.style, text.text), text.text,
                    text.style.pixelSize, text.clip});
}

Vector2 NullRenderBackend::MeasureText(const TextStyle& style, std::string_view text) {
  float em = static_cast<float>(style.pixelSize);
  float pad = 2.f * style.outline;
  // The outline widens each line, so wrapped lines break that much earlier (as the SDL backend does).
  const float room = std::max(1.f, static_cast<float>(style.wrapWidth) - pad);
  float widest = 0;
  int lines = 0;
  size_t start = 0;
  // With <= an empty string still counts as one line, and a trailing newline adds an empty one.
  while (start <= text.size()) {
    size_t end = std::min(text.find('\n', start), text.size());
    int narrow = 0, wide = 0;
    CountGlyphs(text.substr(start, end - start), narrow, wide);
    float w = (narrow * 0.55f + wide) * em;
    // Wrapping breaks a long line into as many lines as it needs.
    int parts = 1;
    // Ten narrow characters at 20 pixels are 110 wide; with a room of 50 that makes 2 + 1 = 3
    // lines, each taken as 50 wide.
    if (style.wrapWidth > 0 && w > room) {
      parts = static_cast<int>(w / room) + 1;
      w = room;
    }
    widest = std::max(widest, w);
    lines += parts;
    start = end + 1;
  }
  // Empty text has no width but keeps the height of one line.
  return {text.empty() ? 0 : widest + pad, lines * 1.2f * em + pad};
}

}  // namespace engine
