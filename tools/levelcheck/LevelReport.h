#pragma once
// The checker's results: one line per level for the console, and the results table of
// docs/levels.md, which is rewritten between its two marker lines (rows of levels not checked in
// this run are kept). Used by quellzor-levelcheck after the levels are played.
#include <string>
#include <vector>

#include "LevelBot.h"

class LevelReport {
 public:
  static constexpr const char* kBegin = "<!-- levelcheck results begin -->";
  static constexpr const char* kEnd = "<!-- levelcheck results end -->";

  static std::string Line(const LevelResult& result);
  /// Writes the results into the table of the document at docPath, with each level's balls,
  /// rows, bricks and pieces read from the shipped files under assetsDir.
  static bool UpdateDoc(const std::string& docPath, const std::string& assetsDir,
                        const std::vector<LevelResult>& results, const std::string& settings, std::string* error);
};
