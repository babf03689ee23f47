#pragma once
// The level fixture for the in-game HUD: the real level scene headless, with readers for the
// HUD's part of the driver's state (the back key's status, the open HUD panels, the sound switch,
// the counters and the mission button) and the paths of the pause panel's buttons.
#include <string>
#include <vector>

#include "play/LevelFixture.h"

class HudFixture : public LevelFixture {
 protected:
  static constexpr const char* kPause = "HudCanvas/BtnPause";
  static constexpr const char* kContinue = "GameHud/SettingPause/Box/ButContinue";
  static constexpr const char* kSound = "GameHud/SettingPause/Box/ButSound";
  static constexpr const char* kHowtoPlay = "GameHud/SettingPause/Box/ButHowtoPlay";
  static constexpr const char* kRetry = "GameHud/SettingPause/Box/ButRetry";
  static constexpr const char* kMenu = "GameHud/SettingPause/Box/ButtonMenu";
  static constexpr const char* kRetryYes = "GameHud/BackToRetry/Box/ButYes";
  static constexpr const char* kMenuYes = "GameHud/BackToMenu/Box/ButtonYes";
  static constexpr const char* kNextPage = "GameHud/HowtoPlay/Box/ButNext";
  static constexpr const char* kPreviousPage = "GameHud/HowtoPlay/Box/ButPrevious";
  static constexpr const char* kCloseHowto = "GameHud/HowtoPlay/Box/ButtonClose";

  /// A row of unbreakable bricks across the top of the board keeps the level going, and a few
  /// easy bricks under it give a volley something to break.
  static Board Ceiling(int cells = 81) {
    Board b(cells);
    for (int c = 0; c < 9; ++c) b.Set(8, c, 1, 9000);
    for (int c = 2; c < 7; ++c) b.Set(2, c, 1, 1);
    return b;
  }
  /// Starts level 1 on the ceiling board with `balls` balls.
  void StartCeiling(int balls = 3) {
    WriteLevels({Ceiling()});
    WriteBalls({balls});
    Start(1);
  }

  Json Hud() const { return driver.State()["hud"]; }
  int Status() const { return Hud()["status"].get<int>(); }
  std::vector<std::string> Panels() const { return Hud()["panels"].get<std::vector<std::string>>(); }
  float TimeScale() const { return driver.State()["time_scale"].get<float>(); }
  float Time() const { return driver.State()["t"].get<float>(); }
  std::string Scene() const { return driver.State()["scene"].get<std::string>(); }
};
