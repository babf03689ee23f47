// GameControll: the boosters. The bomb, the multiple and the landmine with their paying, the
// recall of every ball during a volley, and the 30 extra balls for a rewarded ad before the first
// volley of a level.
#include "play/GameControll.h"
#include "play/PlaySkill.h"

using Skill = PlaySkill<GameControll>;

void GameControll::ButtonBomb() { Skill::ButtonBomb(*this); }

void GameControll::ButtonMultiple() { Skill::ButtonMultiple(*this); }

void GameControll::ButtonLandmine() { Skill::ButtonLandmine(*this); }

void GameControll::SkillDamage(ObjectPooler* opm) { Skill::SkillDamage(opm); }

void GameControll::BlowLowestRow() { Skill::BlowLowestRow(*this); }

void GameControll::ButtonBallComeBack(bool isUndo) { Skill::ButtonBallComeBack(*this, isUndo); }

void GameControll::ButtonPlayAdAddedBall() {
  SetShown(groupFirstFire, false);
  Skill::ShowAdForBalls(*this);
}

void GameControll::HandleUserEarnedRewardItem() { Skill::HandleUserEarnedRewardItem(*this); }
