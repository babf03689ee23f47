#pragma once
// The service's leaderboard display: the board's best scores (rank, account, score) with the
// signed-in player's own row marked ("MyRow"; shown after the top rows when it ranks lower),
// and "Close". Owned by CloudService while shown.
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/CloudView.h"
#include "platform/cloud/LeaderboardEntry.h"

namespace platform {

class LeaderboardView : public CloudView {
 public:
  static constexpr size_t kTopRows = 8;

  LeaderboardView(const std::string& board, const std::vector<LeaderboardEntry>& rows, const std::string& me,
                  std::function<void()> onClose);

 private:
  void AddRow(const LeaderboardEntry& entry, bool mine, float y, size_t index);
};

}  // namespace platform
