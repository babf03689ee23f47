#pragma once
// One row of a leaderboard: an account's best reported score. A plain value.
#include <cstdint>
#include <string>

namespace platform {

struct LeaderboardEntry {
  int rank = 0;  // 1 for the best score; equal scores share a rank
  std::string account;
  int64_t score = 0;
};

}  // namespace platform
