// GameData's ball skins: the skins owned, the one in use and its damage and score bonus, which
// the bricks and the score rules read from BallHurt and ScoreAddition.
#include <algorithm>

#include "config/Configure.h"
#include "engine/core/Log.h"
#include "player/GameData.h"

namespace {

constexpr int kFreeSkin = 1;

const BallCfg* FindSkin(int ballId) {
  auto it = Configure::ballCfg.find(ballId);
  return it == Configure::ballCfg.end() ? nullptr : &it->second;
}

}  // namespace

bool GameData::CheckHaveBall(int ballId) {
  return std::ranges::find(playerData->BallList, ballId) != playerData->BallList.end();
}

void GameData::AddBall(int ballId) {
  playerData->BallList.push_back(ballId);
  AchieveComplete(AchieveType::SmallBallsNum, 1);
  SavePlayerData();
}

void GameData::SetBallShape() {
  ApplyBallShape();
  SavePlayerData();
}

// A skin the ball table does not hold keeps the damage and bonus as they were; the player's
// choice is left in the record for a table that has it again.
void GameData::ApplyBallShape() {
  if (const BallCfg* skin = FindSkin(playerData->BallShape)) {
    BallHurt = skin->Hurt;
    ScoreAddition = skin->ScoreAddition;
  } else {
    engine::Log::Error("SetBallShape no ball config " + std::to_string(playerData->BallShape));
  }
}

// An unknown skin shows the free skin's picture rather than no ball at all.
std::string GameData::GetCurBallShape() {
  if (const BallCfg* skin = FindSkin(playerData->BallShape)) return skin->Pic;
  engine::Log::Error("GetCurBallShape no ball config " + std::to_string(playerData->BallShape));
  const BallCfg* freeSkin = FindSkin(kFreeSkin);
  return freeSkin ? freeSkin->Pic : std::string();
}
