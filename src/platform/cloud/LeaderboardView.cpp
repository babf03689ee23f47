/*
 * Lays out a leaderboard on the cloud card from rows that arrive already ranked and sorted. The
 * card's height is needed before the body runs, so RowsShown works out the row count first and the
 * constructor then adds that same number of rows.
 */
#include "platform/cloud/LeaderboardView.h"

#include <algorithm>

namespace platform {

using namespace engine;

namespace {
constexpr float kRowsTop = 300, kRowHeight = 96, kRowGap = 10, kHeaderHeight = 60;
const Color kMine = Color::Hex(0xFEEFC3);
const Color kPlain = Color::Hex(0xF8F9FA);

// Must agree with the rows the constructor adds, or the card comes out too tall or too short. With
// 20 rows and the player at index 11 it gives 8 + 1 = 9; at index 3 it gives 8. An empty board
// still counts 1, for the "No scores yet" line.
size_t RowsShown(const std::vector<LeaderboardEntry>& rows, const std::string& me) {
  const size_t top = std::min(rows.size(), LeaderboardView::kTopRows);
  const auto mine = std::ranges::find(rows, me, &LeaderboardEntry::account);
  const bool ownBelow = mine != rows.end() && static_cast<size_t>(mine - rows.begin()) >= top;
  return std::max<size_t>(top + (ownBelow ? 1 : 0), 1);
}
}  // namespace

LeaderboardView::LeaderboardView(const std::string& board, const std::vector<LeaderboardEntry>& rows,
                                 const std::string& me, std::function<void()> onClose)
    : CloudView("CloudLeaderboard", "Leaderboard", board,
                kRowsTop + kHeaderHeight + RowsShown(rows, me) * (kRowHeight + kRowGap) + 170) {
  GameObject* header = Row("Header", kRowsTop, kHeaderHeight, Color::clear(), {});
  Text(*header, "Rank", 30, 140, 32, kMuted, true);
  Text(*header, "Player", 180, 440, 32, kMuted, true);
  Text(*header, "Score", 640, 200, 32, kMuted, true);
  float y = kRowsTop + kHeaderHeight;
  if (rows.empty()) {
    GameObject* none = Row("NoScores", y, kRowHeight, kPlain, {});
    Text(*none, "No scores yet", 30, kCardWidth - 120, 38, kMuted);
    FooterButton("Close", "Close", std::move(onClose));
    return;
  }
  const size_t top = std::min(rows.size(), kTopRows);
  for (size_t i = 0; i < top; ++i, y += kRowHeight + kRowGap) AddRow(rows[i], rows[i].account == me, y, i);
  const auto mine = std::ranges::find(rows, me, &LeaderboardEntry::account);
  // After the loop y already points at the next free slot, so the player's own row lands right
  // below the top ones. An index below top means the loop has drawn it.
  if (mine != rows.end() && static_cast<size_t>(mine - rows.begin()) >= top) AddRow(*mine, true, y, top);
  FooterButton("Close", "Close", std::move(onClose));
}

void LeaderboardView::AddRow(const LeaderboardEntry& entry, bool mine, float y, size_t index) {
  GameObject* row = Row(mine ? "MyRow" : "Row_" + std::to_string(index), y, kRowHeight, mine ? kMine : kPlain, {});
  Text(*row, "#" + std::to_string(entry.rank), 30, 140, 40, kInk, true);
  Text(*row, mine ? entry.account + "  (you)" : entry.account, 180, 440, 38, kInk, mine);
  Text(*row, std::to_string(entry.score), 640, 200, 40, kAccent, true);
}

}  // namespace platform
