#pragma once
// The endless players' results: one line per game for the console, and the floors reached per
// strength for docs/endless.md, rewritten between its two marker lines. Used by quellzor-levelcheck
// --endless after the games are played.
#include <string>
#include <vector>

#include "EndlessGame.h"

class EndlessReport {
 public:
  static constexpr const char* kBegin = "<!-- endless results begin -->";
  static constexpr const char* kEnd = "<!-- endless results end -->";

  static std::string Line(const EndlessResult& result);
  /// The floor a strength is made to reach: 200 for great, 100 for the others.
  static int TargetFloor(const std::string& strength) { return strength == "great" ? 200 : 100; }
  /// A table of the floors reached, a row per strength in the order casual, good, great: games,
  /// median, middle half, lowest and highest, mean, and how many games reached the target floor.
  static std::string Summary(const std::vector<EndlessResult>& results);
  /// Writes `settings` and the summary between the markers of the document at docPath.
  static bool UpdateDoc(const std::string& docPath, const std::vector<EndlessResult>& results,
                        const std::string& settings, std::string* error);
};
