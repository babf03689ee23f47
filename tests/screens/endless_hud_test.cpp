// The in-game HUD in the real endless scene: the pause button and the back key stop time under the
// pause panel and the back key lets play go on; a retry from the pause panel starts a new endless
// game from the first floor.
#include <functional>
#include <string>
#include <vector>

#include "play/EndlessFixture.h"

namespace {

using PanelList = std::vector<std::string>;

// Status, panels, time scale and time are each read from a new driver state on every call, so a
// value kept in a local stays as it was while the game goes on. Status() and Panels() need the
// scene to have a HUD, since a null "hud" converts to neither an int nor a list.
class EndlessHud : public EndlessFixture {
 protected:
  static constexpr const char* kPause = "HudCanvas/BtnPause";
  static constexpr const char* kRetry = "GameHud/SettingPause/Box/ButRetry";
  static constexpr const char* kRetryYes = "GameHud/BackToRetry/Box/ButYes";

  Json Hud() const { return driver.State()["hud"]; }
  int Status() const { return Hud()["status"].get<int>(); }
  PanelList Panels() const { return Hud()["panels"].get<PanelList>(); }
  float TimeScale() const { return driver.State()["time_scale"].get<float>(); }
  float Time() const { return driver.State()["t"].get<float>(); }
};

TEST_F(EndlessHud, PausingStopsTimeUnderThePausePanelAndTheBackKeyResumesPlay) {
  struct Case {
    const char* how;
    std::function<void(Driver&)> pause;
  };
  // Both ways into the pause run in one scene, one after the other, so the second starts from what
  // the first left behind. That is why each round first asserts status 0 and no open panel.
  const Case cases[] = {
      {"pause button", [](Driver& d) { d.Click(kPause); }},
      {"back key", [](Driver& d) { d.Key("back"); }},
  };
  Start();
  ASSERT_FALSE(Hud().is_null()) << "the endless scene has no HUD";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_EQ(Status(), 0);
    ASSERT_EQ(Panels(), PanelList{});
    c.pause(driver);
    EXPECT_EQ(Status(), 2);
    EXPECT_EQ(Panels(), PanelList{"SettingPause"});
    EXPECT_EQ(TimeScale(), 0.f);
    const float paused = Time();
    driver.Frames(30);
    EXPECT_EQ(Time(), paused) << "time runs under the pause panel";

    driver.Key("back");
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(Panels(), PanelList{});
    EXPECT_EQ(TimeScale(), 1.f);
    driver.Frames(30);
    EXPECT_GT(Time(), paused) << "play does not run again";
    EXPECT_TRUE(driver.Until("aiming", 1).ok) << "the player cannot aim after the pause";
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(EndlessHud, RetryFromThePausePanelStartsAgainOnTheFirstFloor) {
  Start();
  const Json p = Endless()["posBallFirst"];
  // The target has the ball's own x and lies 3 units higher, so the volley goes straight up.
  Shoot({p[0].get<float>(), p[1].get<float>() + 3.f});
  ASSERT_TRUE(UntilTurnOver());
  ASSERT_TRUE(driver.Until("aiming", 0).ok) << "the first volley lost the game";
  // The game has to be past floor 1 here, or the check for floor 1 at the end would pass even if
  // the retry did nothing.
  ASSERT_GT(Endless()["curFloor"].get<int>(), 1);

  driver.Click(kPause);
  driver.Click(kRetry);
  // The question opens on top of the pause panel, so the one click on yes has to clear both.
  EXPECT_EQ(Panels(), (PanelList{"SettingPause", "BackToRetry"}));
  driver.Click(kRetryYes);
  EXPECT_EQ(Status(), 0);
  EXPECT_EQ(Panels(), PanelList{});
  EXPECT_EQ(TimeScale(), 1.f);
  ASSERT_TRUE(driver.Until("aiming", 3).ok);
  EXPECT_EQ(Endless()["curFloor"].get<int>(), 1);
  EXPECT_EQ(Endless()["score"].get<int>(), 0);
}

}  // namespace
