#pragma once
// The generator's drawings, read from tools/levels/shapes.txt: full-width drawings by name and a
// five-cell font for words. Loaded once per run of the generator and read by LevelBuilder.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shape.h"

class ShapeBook {
 public:
  /// Reads the drawings; nullopt with the line at fault in *error for a drawing of the wrong
  /// width, an unknown symbol or a section without rows.
  static std::optional<ShapeBook> Parse(std::string_view text, std::string* error);
  static std::optional<ShapeBook> Load(const std::string& path, std::string* error);

  /// A full-width drawing; nullptr when there is none of that name.
  const Shape* Find(const std::string& name) const;
  /// A word drawn letter under letter, centred, one empty row between letters; the middle row of
  /// each letter gets pickup slots at both edges. Letters missing from the font are left out.
  Shape Word(std::string_view word) const;

 private:
  std::map<std::string, Shape> drawings_;
  std::map<char, Shape> letters_;
};
