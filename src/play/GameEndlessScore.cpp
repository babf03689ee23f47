// GameEndless: the score with the best score and the floor, the snapshot kept in memory, and the
// booster badges.
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/PlayCore.h"
#include "player/GameData.h"

using Core = PlayCore<GameEndless>;

// Turns the running score into what the player sees and what outlasts the game. SetStar shows it
// and raises the best score in memory; SaveGame then keeps the board as text and has
// StoreBestScore carry the best into the player record. A new best therefore reaches the record
// with the next save, not at the moment it is scored.
int GameEndless::CalculateScore() { return Core::CalculateScore(*this); }

void GameEndless::CalculateMaxScore() { maxScore = Core::ThreeStarScore(curFloor, totalBricks, false); }

void GameEndless::SetStar() {
  ratioScore = maxScore != 0 ? static_cast<float>(score) / static_cast<float>(maxScore) : 0.f;
  Core::SetText(txtScore, std::to_string(score));
  Core::SetText(txtStage, StageText());
  if (score > endlessMaxScore) {
    endlessMaxScore = score;
    Core::SetText(bestScore, std::to_string(endlessMaxScore));
  }
}

void GameEndless::SaveGame() {
  // slMoveNext must match the lists as they stand, since it decides which rows are left out of
  // both texts.
  strKey = GameControll::SnapshotText(keysDim, slMoveNext);
  strValue = GameControll::SnapshotText(valuesDim, slMoveNext);
  lastStrKeys = strKey;
  lastStrValues = strValue;
  StoreBestScore();
}

void GameEndless::StoreBestScore() const {
  if (!GameData::instance || !GameData::instance->playerData) return;
  MsgPlayer& record = *GameData::instance->playerData;
  if (record.EndlessMaxScore < endlessMaxScore) record.EndlessMaxScore = endlessMaxScore;
  GameData::instance->SavePlayerData();
}

void GameEndless::RefreshSkill() { Core::RefreshSkill(*this); }
