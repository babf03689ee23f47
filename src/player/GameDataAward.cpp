// GameData's once-a-day award and the running-time counter that feeds the Online mission and the
// GameTime achievement. Both count in day numbers and game seconds, never stored.
#include "engine/core/Time.h"
#include "player/GameData.h"

namespace {

constexpr float kOnlineReportSeconds = 60;

}  // namespace

bool GameData::ShowDayAward() {
  if (IsShowDayAwardUI || playerData->DayAward >= playerData->NowDays) return false;
  IsShowDayAwardUI = true;
  return true;
}

void GameData::AddDayAward(int rate, engine::UiImage* imageGold, engine::UiText* coinText,
                           std::function<void()> close) {
  if (playerData->DayAward >= playerData->NowDays) return;
  playerData->DayAward = playerData->NowDays;
  AddGolds(rate * 100, imageGold, coinText, std::move(close));
  SetAddBalls(rate * 3600);
}

// Game time, so a paused game (time scale 0) does not count; the seconds beyond a minute are
// dropped with each report.
void GameData::Update() {
  OnlineTimeTotal += engine::Time::deltaTime();
  if (OnlineTimeTotal < kOnlineReportSeconds) return;
  OnlineTimeTotal = 0;
  if (!playerData) return;
  AchieveComplete(AchieveType::GameTime, 1);
  MissionComplete(MissType::Online, 1);
}
