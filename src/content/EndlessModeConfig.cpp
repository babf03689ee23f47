#include "content/EndlessModeConfig.h"

#include <climits>

#include <charconv>
#include <string>

#include "config/TextSplit.h"
#include "engine/core/Log.h"

namespace {

// The table's lines end at "\r\n"; empty lines are kept (and later skipped as too short).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// A decimal integer as a lenient parser reads it: blanks around it and a leading sign allowed.
std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<WeightMap*> EndlessModeConfig::Maps() {
  return {&GeneralCount, &GeneralType, &SpecialCount, &SpecialType,
          &ElementCount, &ElementType, &AddBallCount, &AddBallQty};
}

std::vector<const WeightMap*> EndlessModeConfig::Maps() const {
  return {&GeneralCount, &GeneralType, &SpecialCount, &SpecialType,
          &ElementCount, &ElementType, &AddBallCount, &AddBallQty};
}

std::optional<std::string_view> EndlessModeConfig::ReadPiece(std::string_view piece, WeightMap& map) {
  std::optional<std::string_view> firstSkipped;
  int runningSum = 0;
  for (std::string_view part : SplitText(piece, ',')) {
    std::vector<std::string_view> halves = SplitText(part, ':');
    std::optional<int> key = halves.size() >= 2 ? ParseInt(halves[0]) : std::nullopt;
    std::optional<int> weight = halves.size() >= 2 ? ParseInt(halves[1]) : std::nullopt;
    // A repeated key would make the draw ambiguous; the first entry stands. A negative weight, or
    // one that overflows the running sum, would make the sums go down and the draw miss its key.
    if (!key || !weight || map.contains(*key) || *weight < 0 || *weight > INT_MAX - runningSum) {
      if (!firstSkipped) firstSkipped = part;
      continue;
    }
    runningSum += *weight;
    map.insert(*key, runningSum);
  }
  return firstSkipped;
}

std::vector<EndlessModeConfig> EndlessModeConfig::ReadTable(std::string_view text) {
  std::vector<EndlessModeConfig> floors;
  std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::vector<std::string_view> pieces = SplitText(lines[n], '.');
    if (pieces.size() < kPieceCount) {
      if (!lines[n].empty())
        engine::Log::Warning("read endless config error line " + std::to_string(n + 1) + ": " + std::string(lines[n]));
      continue;
    }
    EndlessModeConfig floor;
    std::optional<std::string_view> skipped;
    std::vector<WeightMap*> maps = floor.Maps();
    for (int j = 0; j < kPieceCount; ++j) {
      std::optional<std::string_view> bad = ReadPiece(pieces[j], *maps[j]);
      if (bad && !skipped) skipped = bad;
    }
    if (skipped)
      engine::Log::Warning("read endless config error floor " + std::to_string(floors.size() + 1) + " part '" +
                           std::string(*skipped) + "'");
    floors.push_back(std::move(floor));
  }
  return floors;
}
