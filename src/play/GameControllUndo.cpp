// GameControll: undo. The volley in flight is taken back for 100 coins: the board, the score, the
// launch point and the level's and pickups' ball counts return to the snapshot in the player
// record, which describes the board as the turn began.
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/PlayUndo.h"

using Undo = PlayUndo<GameControll>;

void GameControll::UnDo() {
  if (!Undo::Pay()) return;
  Undo::AllowRelaunch(*this);
  const MsgNowLevel& info = NowLevel();
  otherBall = info.OtherBall;
  levelBall = info.LevelBall;
  Undo::RestoreLaunchPoint(*this, {info.PosBallFirstX, info.PosBallFirstY});
  score = info.Score;
  // The score label follows the score taken back; the stars keep what they have shown.
  SetText(txtScore, std::to_string(score));
  Undo::RebuildBoard(*this);
}
