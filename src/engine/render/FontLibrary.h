#pragma once
// Picks the font file for a string: fonts shipped in the game's assets/Fonts first, else the
// system's DejaVu Sans (Latin, Cyrillic; Bold for numbers) and Noto Sans CJK for Chinese, Japanese
// and Korean, chosen by the characters of the string. Owned by RenderSystem; found once at start.
#include <string>
#include <string_view>

#include "engine/render/RenderBackend.h"

namespace engine {

enum class FontWeight { Regular, Bold };

class FontLibrary {
 public:
  /// Looks for fonts in assetsFontsDir (may be empty) and then in the system's font folders.
  /// In assetsFontsDir, a .ttf/.otf/.ttc whose name holds "CJK" serves CJK text, others Latin;
  /// a name holding "Bold" makes it the bold face.
  explicit FontLibrary(const std::string& assetsFontsDir = {});

  /// The face to draw text with: a CJK face when the string holds CJK, Hangul or kana characters.
  FontFace Choose(std::string_view utf8, FontWeight weight = FontWeight::Regular) const;
  /// False when no usable Latin font was found (text is then skipped, with one log line).
  bool HasFonts() const { return !latin_[0].path.empty(); }

  enum class Script { Latin, Japanese, Korean, Chinese };
  /// The script that decides the face: any kana makes it Japanese, Hangul Korean, other Han Chinese.
  static Script DetectScript(std::string_view utf8);

 private:
  FontFace latin_[2];   // by FontWeight
  std::string cjk_[2];  // .ttc collections by FontWeight; empty when absent
};

}  // namespace engine
