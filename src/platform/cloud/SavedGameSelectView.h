#pragma once
// The service's saved-game selection: its title, up to the asked number of saved games as rows
// ("SavedGame_<n>": description, played time, last change), and "Close". No create and no delete
// button are offered. Owned by CloudService while shown.
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/CloudView.h"
#include "platform/cloud/SavedGameMetadata.h"

namespace platform {

class SavedGameSelectView : public CloudView {
 public:
  SavedGameSelectView(const std::string& title, const std::string& account,
                      const std::vector<SavedGameMetadata>& games,
                      std::function<void(const SavedGameMetadata&)> onPick, std::function<void()> onClose);

  /// "6 h 0 min" for a played time in milliseconds.
  static std::string PlayedText(int64_t ms);
  /// The local date and time of a moment in milliseconds since 1970 UTC, "YYYY-MM-DD HH:MM".
  static std::string DateText(int64_t ms);
};

}  // namespace platform
