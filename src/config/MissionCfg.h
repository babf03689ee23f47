#pragma once
// One daily mission, a row of the mission table "Config/mission". Owned by Configure::missionCfg,
// filled once at start-up and read by the mission logic and the progress screens.
#include <string>

struct MissionCfg {
  int Id = 0;         // the mission kind (a MissType value); also the key of its daily progress
  std::string Title;  // translation key of the title
  std::string Desc;   // translation key; every capital "X" in the translation becomes Num
  int Num = 0;        // the count that completes the mission
  int AddGolds = 0;   // coins paid when the award is claimed
};
