// GameEndless: the boosters, as in level mode. The bomb, the multiple and the landmine with their
// paying, the recall during a volley, the continue's clearing of three rows, and the extra balls
// for a rewarded ad, which here stay for the rest of the game.
#include "play/GameEndless.h"
#include "play/PlaySkill.h"

using Skill = PlaySkill<GameEndless>;

void GameEndless::ButtonBomb() { Skill::ButtonBomb(*this); }

void GameEndless::ButtonMultiple() { Skill::ButtonMultiple(*this); }

void GameEndless::ButtonLandmine() { Skill::ButtonLandmine(*this); }

void GameEndless::SkillDamage(ObjectPooler* opm) { Skill::SkillDamage(opm); }

void GameEndless::BlowLowestRow() { Skill::BlowLowestRow(*this); }

void GameEndless::ButtonBallComeBack(bool isUndo) { Skill::ButtonBallComeBack(*this, isUndo); }

void GameEndless::ButtonPlayAdAddedBall() { Skill::ShowAdForBalls(*this); }

void GameEndless::HandleUserEarnedRewardItem() { Skill::HandleUserEarnedRewardItem(*this); }

void GameEndless::ClearThree() { StartCoroutine(ClearThreeWait()); }

engine::Routine GameEndless::ClearThreeWait() { return Skill::ClearThreeWait(*this); }
