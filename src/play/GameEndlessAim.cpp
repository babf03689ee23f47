// GameEndless: touch aiming and the launch. The same guide and launch as level mode; the press
// and the release also remember what an undo needs.
#include "config/AchieveType.h"
#include "play/GameEndless.h"
#include "play/PlayCore.h"
#include "player/GameData.h"

using Core = PlayCore<GameEndless>;

void GameEndless::PointerDown() {
  if (!endTurn) return;
  Core::ApplyGuideMaterial(*this);
  lastScore = score;
  lastFloor = curFloor;
  isSkill = false;
  Core::AimAtPointer(*this);
  Core::ShowBallAtLaunch(*this);
  baseScore = Core::BrickIncrement();
}

void GameEndless::PointerDrag() { Core::PointerDrag(*this); }

void GameEndless::PointerUp() {
  if (!down) return;
  if (GameData::instance) {
    if (GameData::instance->GetAimAssistType() > 0) GameData::instance->DecAimAssist();
    GameData::instance->AchieveComplete(AchieveType::ShootNum, 1);
  }
  lastPosBall = posBallFirst;
  Core::Launch(*this);
}

void GameEndless::PointerExit() { Core::PointerExit(*this); }

void GameEndless::SetBallShape(const std::string& shape) { Core::SetBallShape(*this, shape); }
