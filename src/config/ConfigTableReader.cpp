/*
 * Parses the text of the achievement, mission and ball tables into typed rows. ReadRows splits the
 * text into lines and cells and hands each row to the table's own callback, which parses the
 * numbers and stores the row. A callback returns false for a cell it cannot parse, and that stops
 * the reading; rows stored before it stay in the returned table. Cells are views into the text, so
 * what a table keeps is copied into strings.
 */
#include "config/ConfigTableReader.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/TextSplit.h"
#include "engine/core/Log.h"

namespace {

using Cells = std::vector<std::string_view>;

// Number cells may carry blanks and line-end characters around the digits.
std::string_view TrimBlanks(std::string_view cell) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  std::size_t first = cell.find_first_not_of(blanks);
  // A cell of blanks only becomes empty, which both number parsers refuse instead of reading it as
  // zero.
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(blanks) - first + 1);
}

// from_chars takes a leading minus but not a plus; a plus must be followed by a digit.
std::optional<std::string_view> StripPlus(std::string_view cell) {
  cell = TrimBlanks(cell);
  if (cell.starts_with('+')) {
    cell.remove_prefix(1);
    // Without this test "+-5" would lose its plus and be read as -5; "+5" becomes "5".
    if (cell.empty() || cell.front() < '0' || cell.front() > '9') return std::nullopt;
  }
  return cell;
}

// The whole trimmed cell must be the number: "12x" stops before the end and is refused, and a
// value too large for int comes back as an error code.
std::optional<int> ParseInt(std::string_view cell) {
  auto digits = StripPlus(cell);
  if (!digits || digits->empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
  if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
  return value;
}

// The fixed format takes no exponent, so "1e3" stops at the "e" and is refused. from_chars also
// accepts "inf" and "nan", which the isfinite test turns away.
std::optional<float> ParseFloat(std::string_view cell) {
  auto digits = StripPlus(cell);
  if (!digits || digits->empty()) return std::nullopt;
  float value = 0;
  auto [end, error] =
      std::from_chars(digits->data(), digits->data() + digits->size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Hands every row after the header, split into cells, to storeRow. The first row with the wrong
// cell count, or that storeRow refuses, is logged whole with the table's prefix and ends the table.
void ReadRows(std::string_view text, std::size_t cellCount, std::string_view errorPrefix,
              const std::function<bool(const Cells&)>& storeRow) {
  std::vector<std::string_view> rows = SplitText(text, '\n');
  // Starting at 1 skips the header unread, so columns are known by position and not by title.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    Cells cells = SplitText(rows[r], '|');
    if (cells.size() != cellCount || !storeRow(cells)) {
      engine::Log::Error(std::string(errorPrefix) + std::string(rows[r]));
      return;
    }
  }
}

// "Id:Num:AddGolds;Id:Num:AddGolds..." with at least one entry and three integers in each.
std::optional<std::vector<AchiebeInfo>> ParseTiers(std::string_view cell) {
  std::vector<AchiebeInfo> tiers;
  for (std::string_view entry : SplitText(cell, ';')) {
    Cells parts = SplitText(entry, ':');
    if (parts.size() != 3) return std::nullopt;
    auto id = ParseInt(parts[0]), num = ParseInt(parts[1]), golds = ParseInt(parts[2]);
    if (!id || !num || !golds) return std::nullopt;
    // Tiers keep the order of the cell: "1:10:5;2:50:20" gives tier 1 with target 10 and 5 coins,
    // then tier 2 with target 50 and 20 coins.
    tiers.push_back(AchiebeInfo{*id, *num, *golds});
  }
  return tiers;
}

}  // namespace

AchieveTable ConfigTableReader::ReadAchievement(std::string_view text) {
  AchieveTable table;
  ReadRows(text, 4, kAchievementError, [&table](const Cells& cells) {
    auto typeId = ParseInt(cells[0]);
    auto tiers = ParseTiers(cells[3]);
    if (!typeId || !tiers) return false;
    // A later row with the same TypeId replaces the earlier one. Both parses are checked before
    // this point, so a refused row leaves nothing behind.
    table.insert_or_assign(*typeId,
                           AchieveCfg{*typeId, std::string(cells[1]), std::string(cells[2]), std::move(*tiers)});
    return true;
  });
  return table;
}

MissionTable ConfigTableReader::ReadMission(std::string_view text) {
  MissionTable table;
  ReadRows(text, 5, kMissionError, [&table](const Cells& cells) {
    auto id = ParseInt(cells[0]), num = ParseInt(cells[3]), golds = ParseInt(cells[4]);
    if (!id || !num || !golds) return false;
    // The result of the insert is passed on, so a row that the table itself refuses ends the
    // reading just as an unreadable number does.
    return table.insert(*id, MissionCfg{*id, std::string(cells[1]), std::string(cells[2]), *num, *golds});
  });
  return table;
}

BallTable ConfigTableReader::ReadBall(std::string_view text) {
  BallTable table;
  ReadRows(text, 10, kBallError, [&table](const Cells& cells) {
    // All five numbers are parsed before anything is stored. The column order is not the field
    // order of BallCfg: the name is cell 1 and the picture cell 4, so a change to the table must
    // be matched here by index.
    auto ballId = ParseInt(cells[0]), getType = ParseInt(cells[2]);
    auto getVal = ParseFloat(cells[3]);
    auto hurt = ParseInt(cells[5]), scoreAddition = ParseInt(cells[6]);
    if (!ballId || !getType || !getVal || !hurt || !scoreAddition) return false;
    BallCfg ball;
    ball.BallId = *ballId;
    ball.Name = cells[1];
    ball.GetType = *getType;
    ball.GetVal = *getVal;
    ball.Pic = cells[4];
    ball.Hurt = *hurt;
    ball.ScoreAddition = *scoreAddition;
    ball.OriginalVal = cells[7];
    ball.Note = cells[8];
    ball.Discountlabel = cells[9];
    // As with achievements, the last row with a given BallId wins.
    table.insert_or_assign(*ballId, std::move(ball));
    return true;
  });
  return table;
}
