// GameData's aim-assist uses and the timed extra-balls bonus. The bonus end is a clock second
// kept in a 32-bit record field: computed in 64 bits, stored saturated.
#include <algorithm>
#include <cstdio>

#include "player/GameData.h"

namespace {

constexpr int kVipExtraBalls = 50;
constexpr int kExtraBalls = 20;

}  // namespace

// ---- Aim assist ----

void GameData::AddAimAssist(int addNum) {
  playerData->AimAssist = SaturateToInt(std::max<int64_t>(0, static_cast<int64_t>(playerData->AimAssist) + addNum));
  SavePlayerData();
}

// The type is read after the use is spent, so spending the last gold use reports nothing.
void GameData::DecAimAssist() {
  playerData->AimAssist = std::max(0, playerData->AimAssist - 1);
  if (GetAimAssistType() == 2) AchieveComplete(AchieveType::UseGoldAimAssistNum, 1);
  SavePlayerData();
}

int GameData::GetAimAssistType() {
  if (GetAimAssist() <= 0) return 0;
  return IsVip() ? 2 : 1;
}

int GameData::GetAimAssist() { return playerData ? playerData->AimAssist : 0; }

// ---- Extra-balls bonus ----

int GameData::GetAddBalls() {
  if (playerData->AddBallsEndTime <= GetNowTime()) return 0;
  return IsVip() ? kVipExtraBalls : kExtraBalls;
}

int GameData::GetAddBallsTime() {
  if (!playerData) return 0;
  const int64_t left = playerData->AddBallsEndTime - GetNowTime();
  return left > 0 ? SaturateToInt(left) : 0;
}

bool GameData::SetAddBalls(int addTime) {
  const int64_t now = GetNowTime();
  const int64_t end = playerData->AddBallsEndTime;
  playerData->AddBallsEndTime = SaturateToInt((end > now ? end : now) + addTime);
  SavePlayerData();
  return true;
}

std::string GameData::InitAddBallsLeftTime() {
  const int left = GetAddBallsTime();
  if (left <= 0) return "00:00";
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
  return text;
}
