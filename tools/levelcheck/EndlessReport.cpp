/*
 * Turns endless-game results into text: a console line for a single game, and a Markdown table
 * that pools games by strength. Summary groups and sorts the floors; UpdateDoc puts its table
 * under the settings and hands the section to DocSection, which does the file work. No state is
 * kept between calls.
 */
#include "EndlessReport.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "DocSection.h"

std::string EndlessReport::Line(const EndlessResult& r) {
  std::ostringstream line;
  line << "endless " << r.player << " " << r.strength << " seed " << r.seed << ": floor " << r.floor << ", score "
       << r.score << ", " << r.volleys << " volleys, " << r.note << " (" << static_cast<int>(r.wallSeconds) << " s)";
  if (r.replayMismatches)
    line << ", " << r.replayMismatches << " replays off the live board, first: " << r.replayMismatch;
  if (r.undoFaults) line << ", " << r.undoFaults << " inexact undos, first: " << r.undoFault;
  return line.str();
}

std::string EndlessReport::Summary(const std::vector<EndlessResult>& results) {
  std::ostringstream table;
  table << "| Strength | Games | Median floor | Middle half | Lowest, highest | Mean | Reached the target |\n"
           "|---|---:|---:|---:|---:|---:|---|\n";
  // Fixes the row order; a result with another strength is left out of the table.
  for (const std::string strength : {"casual", "good", "great"}) {
    std::vector<int> floors;
    int alive = 0;
    for (const EndlessResult& r : results)
      if (r.strength == strength) {
        floors.push_back(r.floor);
        alive += r.lost ? 0 : 1;
      }
    // With no games the indexing and the division below would have nothing to work on.
    if (floors.empty()) continue;
    std::sort(floors.begin(), floors.end());
    const size_t n = floors.size();
    const int target = TargetFloor(strength);
    const auto reached = std::count_if(floors.begin(), floors.end(), [target](int f) { return f >= target; });
    const double mean = std::accumulate(floors.begin(), floors.end(), 0.0) / double(n);
    // Quantiles are plain picks from the sorted list, without interpolation: floors 40, 80, 120,
    // 200 give median 120 (index 2), middle half 80 to 200 (indexes 1 and 3) and mean 110.
    table << "| " << strength << " | " << n << " | " << floors[n / 2] << " | " << floors[n / 4] << " to "
          << floors[3 * n / 4] << " | " << floors.front() << ", " << floors.back() << " | " << std::lround(mean)
          << " | " << reached << " of " << n << " reached floor " << target;
    if (alive) table << "; " << alive << " not lost when stopped";
    table << " |\n";
  }
  return table.str();
}

bool EndlessReport::UpdateDoc(const std::string& docPath, const std::vector<EndlessResult>& results,
                              const std::string& settings, std::string* error) {
  // The blank line lets Markdown see the table as separate from the settings.
  const std::string section = std::string(kBegin) + "\n" + settings + "\n\n" + Summary(results) + "\n";
  return DocSection::Write(docPath, kBegin, kEnd, section, error);
}
