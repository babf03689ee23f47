#pragma once
// The translation table "Config/language": one row per source text, its cells the source text
// itself followed by one translation per language column. Read once at start-up into
// Configure::LanguageDic; the lookups are pure so that screens and tests share one rule.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Source text -> every cell of its row(s), the source text first: element n is language n.
using LanguageMap = std::unordered_map<std::string, std::vector<std::string>>;

class LanguageTable {
 public:
  /// Every line is a row and every "|" ends a cell; nothing is trimmed and nothing is an error.
  /// A repeated source text appends its row's cells behind the first row's.
  static LanguageMap Read(std::string_view text);
  /// The text of language languageId for str; str itself when it has no row or the row has no
  /// such column (language 0 is the source column, so it always gives str).
  static std::string Lookup(const LanguageMap& dic, const std::string& str, int languageId);
  /// Lookup of key; when that gives key back unchanged (source language, no row, short row), the
  /// lookup of fallback instead. For source texts that are not in the source language.
  static std::string LookupOr(const LanguageMap& dic, const std::string& key, const std::string& fallback,
                              int languageId);
};
