/*
 * Shows saved games on the cloud card, each as a clickable row with a strip of details below it. A
 * click hands that game's metadata to onPick; closing is left to the callbacks, as the view never
 * removes itself.
 */
#include "platform/cloud/SavedGameSelectView.h"

#include <cstdio>
#include <ctime>

namespace platform {

using namespace engine;

namespace {
constexpr float kRowsTop = 310, kRowHeight = 150, kDetailHeight = 60, kRowGap = 40;
}

// Whole minutes only, the rest is dropped: 5,430,000 ms is 90 minutes and reads "1 h 30 min".
std::string SavedGameSelectView::PlayedText(int64_t ms) {
  const int64_t minutes = ms / 60000;
  return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

std::string SavedGameSelectView::DateText(int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  // std::tm counts years from 1900 and months from 0, hence the two additions.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return text;
}

// Each game takes a slot of 150 + 60 + 40 = 250 pixels, so three games give a card of 310 + 750 +
// 170 = 1230. An empty list keeps one slot for its message.
SavedGameSelectView::SavedGameSelectView(const std::string& title, const std::string& account,
                                         const std::vector<SavedGameMetadata>& games,
                                         std::function<void(const SavedGameMetadata&)> onPick,
                                         std::function<void()> onClose)
    : CloudView("CloudSavedGames", title, account,
                kRowsTop + (games.empty() ? 1 : games.size()) * (kRowHeight + kDetailHeight + kRowGap) + 170) {
  float y = kRowsTop;
  if (games.empty()) {
    GameObject* row = Row("NoSavedGame", y, kRowHeight, Color::Hex(0xF1F3F4), {});
    Text(*row, "No saved game in the cloud yet", 40, kCardWidth - 140, 40, kMuted);
  }
  for (size_t i = 0; i < games.size(); ++i, y += kRowHeight + kDetailHeight + kRowGap) {
    // The click handler runs long after the constructor returns, so it captures its own copy
    // rather than a reference into the caller's vector.
    const SavedGameMetadata game = games[i];
    GameObject* row =
        Row("SavedGame_" + std::to_string(i), y, kRowHeight, Color::Hex(0xE8F0FE), [onPick, game] { onPick(game); });
    Text(*row, game.description.empty() ? game.name : game.description, 40, kCardWidth - 140, 40, kInk, true);
    // The details sit on a plain strip under the row's caption, inside the row's slot.
    GameObject* detail = Row("Detail_" + std::to_string(i), y + kRowHeight + 8, kDetailHeight, Color::clear(), {});
    Text(*detail,
         "Played " + PlayedText(game.totalPlayedMs) + "   \u00B7   Last changed " + DateText(game.lastModifiedMs), 40,
         kCardWidth - 140, 32, kMuted);
  }
  FooterButton("Close", "Close", std::move(onClose));
}

}  // namespace platform
