#pragma once
// Splitting of the game's text tables: every occurrence of the separator ends a piece, so empty
// pieces are kept and a text without the separator is one piece. The views point into text.
#include <string_view>
#include <vector>

inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}
