#pragma once
// The Award value of a mission's or an achievement tier's progress in the player record.
namespace AwardState {
constexpr int InProgress = 0;
constexpr int Complete = 1;  // the reward is waiting to be claimed
constexpr int Claimed = 2;
}  // namespace AwardState
