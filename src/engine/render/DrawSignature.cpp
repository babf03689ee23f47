/*
 * Appends each draw call to one byte vector: a letter for its kind, then its fields one at a time.
 * The large structs are taken apart because padding bytes between fields could differ between
 * equal draws. Lengths go ahead of texts and vertices, so that the bytes of neighbouring fields
 * cannot run together and look alike.
 */
#include "engine/render/DrawSignature.h"

#include <cstring>
#include <type_traits>

namespace engine {

template <class T>
void DrawSignature::Add(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* p = reinterpret_cast<const std::byte*>(&value);
  bytes_.insert(bytes_.end(), p, p + sizeof(T));
}

void DrawSignature::Add(const std::optional<PixelRect>& clip) {
  // The flag keeps "no clip" apart from a clip; an empty optional's value is not written.
  Add(clip.has_value());
  if (clip) Add(*clip);
}

void DrawSignature::Add(std::string_view text) {
  Add(text.size());
  const auto* p = reinterpret_cast<const std::byte*>(text.data());
  bytes_.insert(bytes_.end(), p, p + text.size());
}

void DrawSignature::DrawQuad(const QuadDraw& quad) {
  Add('Q');
  Add(quad.center);
  Add(quad.size);
  Add(quad.rotation);
  Add(quad.texture);
  Add(quad.uv);
  Add(quad.color);
  Add(quad.clip);
}

void DrawSignature::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                  const std::optional<PixelRect>& clip) {
  Add('T');
  Add(texture);
  Add(vertices.size());
  for (const Vertex& v : vertices) {
    Add(v.position);
    Add(v.color);
    Add(v.uv);
  }
  Add(clip);
}

void DrawSignature::DrawLine(const LineDraw& line) {
  Add('L');
  Add(line.from);
  Add(line.to);
  Add(line.width);
  Add(line.color);
  Add(line.clip);
}

void DrawSignature::DrawText(const TextDraw& text) {
  Add('S');
  // The conversion selects the text overload; a std::string itself would match the template and
  // fail its assertion.
  Add(std::string_view(text.text));
  Add(std::string_view(text.style.font.path));
  Add(text.style.font.index);
  Add(text.style.pixelSize);
  Add(text.style.outline);
  Add(text.style.wrapWidth);
  Add(text.style.align);
  Add(text.color);
  Add(text.outlineColor);
  Add(text.position);
  Add(text.pivot);
  Add(text.rotation);
  Add(text.clip);
}

}  // namespace engine
