/*
 * Chooses the font file and face for a text. The constructor settles one Latin and one CJK file
 * per weight, from the assets folder first and the system's usual paths second. Choose then only
 * looks up the result, with DetectScript deciding between the families and between the faces of a
 * collection.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The first index is the weight, 0 regular and 1 bold, as in latin_ and cjk_; within a row the
// first existing path wins.
constexpr const char* kSystemLatin[2][3] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
     "/usr/share/fonts/dejavu/DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
     "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"}};
constexpr const char* kSystemCjk[2][2] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc"}};

bool Exists(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes a path that cannot be examined count as absent instead of
  // throwing.
  return fs::is_regular_file(path, ec);
}

template <size_t N>
std::string FirstExisting(const char* const (&paths)[N]) {
  for (const char* p : paths)
    if (Exists(p)) return p;
  return {};
}

// Next code point of a UTF-8 string; malformed bytes read as themselves.
unsigned NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  // The mask strips the length bits from the lead byte. E3 81 82 has length 3: E3 leaves 3, and
  // the two following bytes bring it to 0x3042, a kana.
  unsigned cp = len == 1 ? c : c & (0xFF >> (len + 1));
  for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
  // A sequence cut off at the end of the string can push i past the size, so callers must test
  // with < and not with !=.
  i += len;
  return cp;
}

}  // namespace

FontLibrary::FontLibrary(const std::string& assetsFontsDir) {
  std::error_code ec;
  if (!assetsFontsDir.empty() && fs::is_directory(assetsFontsDir, ec)) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(assetsFontsDir, ec)) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same file win on every machine when
    // several fit one slot.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::string ext = file.extension().string();
      if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
      std::string name = file.filename().string();
      // Any name without "Bold" counts as regular, whatever weight the file really has.
      int weight = name.find("Bold") != std::string::npos ? 1 : 0;
      if (name.find("CJK") != std::string::npos) {
        if (cjk_[weight].empty()) cjk_[weight] = file.string();
      } else if (latin_[weight].path.empty()) {
        latin_[weight].path = file.string();
      }
    }
  }
  // A weight missing from a family borrows the other weight of the same family, shipped fonts
  // first, so that one label never mixes two families.
  auto borrow = [this] {
    for (int w = 0; w < 2; ++w) {
      if (latin_[w].path.empty()) latin_[w] = latin_[1 - w];
      if (cjk_[w].empty()) cjk_[w] = cjk_[1 - w];
    }
  };
  // Before the system paths are tried: with only a regular font shipped, bold uses it too and the
  // system's bold is not looked up.
  borrow();
  for (int w = 0; w < 2; ++w) {
    if (latin_[w].path.empty()) latin_[w].path = FirstExisting(kSystemLatin[w]);
    if (cjk_[w].empty()) cjk_[w] = FirstExisting(kSystemCjk[w]);
  }
  // Again for families found on the system in one weight only. After this a family has both
  // weights or neither, which is why the checks below look at index 0 alone.
  borrow();
  if (latin_[0].path.empty()) Log::Error("no font found: install fonts-dejavu-core; text is not drawn");
  if (cjk_[0].empty()) Log::Warning("no CJK font found: install fonts-noto-cjk; CJK text falls back");
}

FontLibrary::Script FontLibrary::DetectScript(std::string_view utf8) {
  bool han = false, hangul = false;
  for (size_t i = 0; i < utf8.size();) {
    unsigned cp = NextCodePoint(utf8, i);
    // Kana settle it at once, because Japanese text mixes them with Han characters. Han characters
    // alone count as Chinese, and Hangul anywhere outranks them.
    if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF)) return Script::Japanese;
    if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
      hangul = true;
    if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF))
      han = true;
  }
  if (hangul) return Script::Korean;
  return han ? Script::Chinese : Script::Latin;
}

FontFace FontLibrary::Choose(std::string_view utf8, FontWeight weight) const {
  int w = weight == FontWeight::Bold ? 1 : 0;
  Script script = DetectScript(utf8);
  // Without a CJK font the Latin one is returned for every script.
  if (script == Script::Latin || cjk_[w].empty()) return latin_[w];
  // Faces of the Noto Sans CJK collection: 0 Japanese, 1 Korean, 2 Simplified Chinese.
  int index = script == Script::Japanese ? 0 : script == Script::Korean ? 1 : 2;
  // Only a .ttc holds several faces; for any other file the index has to be 0.
  bool collection = cjk_[w].ends_with(".ttc");
  return {cjk_[w], collection ? index : 0};
}

}  // namespace engine
