// Feeds one input to the translation reader and looks every key up in every language: nothing may
// crash or leak, every cell of the text must land in exactly one list, and a lookup must give the
// key for the source language and for languages beyond its row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  LanguageMap dic = LanguageTable::Read(text);

  // Every "|" and every line feed ends a cell, and the last cell ends the text.
  size_t cells = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '|')) +
                 static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  size_t stored = 0;
  for (const auto& [key, texts] : dic) {
    stored += texts.size();
    if (texts.empty() || texts.front() != key) std::abort();
    int languages = static_cast<int>(texts.size());
    for (int id = -1; id <= languages; ++id) {
      std::string shown = LanguageTable::Lookup(dic, key, id);
      bool inRow = id >= 0 && id < languages;
      if (inRow ? shown != texts[static_cast<size_t>(id)] : shown != key) std::abort();
    }
  }
  if (stored != cells) std::abort();
  return 0;
}
