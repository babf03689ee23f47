// GameEndless: undo. As in level mode, for 100 coins, but from the snapshot kept in memory: the
// board of the turn's start, the score and the floor taken at the last touch press and the launch
// point at the last release. The ball counts stay as they are.
#include "play/GameEndless.h"
#include "play/PlayUndo.h"

using Undo = PlayUndo<GameEndless>;

void GameEndless::UnDo() {
  if (!Undo::Pay()) return;
  keys.clear();
  values.clear();
  Undo::AllowRelaunch(*this);
  Undo::RestoreLaunchPoint(*this, lastPosBall);
  score = lastScore;
  curFloor = lastFloor;
  Undo::RebuildBoard(*this);
  SetStar();
}
