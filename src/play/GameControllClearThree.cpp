// GameControll: the continue's clearing of the three lowest rows ("Clear 3 lines"), the landmine
// three times over. The continue button of the lost game's offer starts it.
#include "play/GameControll.h"
#include "play/PlaySkill.h"

void GameControll::ClearThree() { StartCoroutine(ClearThreeWait()); }

engine::Routine GameControll::ClearThreeWait() { return PlaySkill<GameControll>::ClearThreeWait(*this); }
