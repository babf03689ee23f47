/*
 * Turns the translation text into a map from source text to its cells, then answers lookups by
 * using the language number as an index into that row.
 */
#include "config/LanguageTable.h"

#include "config/TextSplit.h"

LanguageMap LanguageTable::Read(std::string_view text) {
  LanguageMap dic;
  for (std::string_view row : SplitText(text, '\n')) {
    std::vector<std::string_view> cells = SplitText(row, '|');
    // SplitText returns at least one piece, so front() is valid even for a blank line, which is
    // stored under the empty key.
    std::vector<std::string>& texts = dic[std::string(cells.front())];
    texts.insert(texts.end(), cells.begin(), cells.end());
  }
  return dic;
}

std::string LanguageTable::Lookup(const LanguageMap& dic, const std::string& str, int languageId) {
  auto row = dic.find(str);
  if (row == dic.end() || languageId < 0 || static_cast<std::size_t>(languageId) >= row->second.size()) return str;
  return row->second[static_cast<std::size_t>(languageId)];
}

std::string LanguageTable::LookupOr(const LanguageMap& dic, const std::string& key, const std::string& fallback,
                                    int languageId) {
  std::string text = Lookup(dic, key, languageId);
  return text == key ? Lookup(dic, fallback, languageId) : text;
}
