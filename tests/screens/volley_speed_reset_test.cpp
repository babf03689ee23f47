// The speed-up belongs to one volley: however a x4 volley is cut short (a retry or the menu from the
// pause panel, a recall), the next volley leaves at the rules' speed and the label says x1.0; only
// the pause panel's continue, which runs the same volley on, keeps it.
#include <cmath>
#include <functional>
#include <string>

#include "HudFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallControll.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "scenes/templates/PlayTemplates.h"

namespace {

class VolleySpeedReset : public HudFixture {
 protected:
  // Three hundred balls under a ceiling keep the volley going past its second speed-up.
  void StartAtFourTimes() {
    StartCeiling(300);
    ShootUp();
    for (int frame = 0; frame < 14 * 60 && Level()["ball"]["duplicate"] != 4; ++frame) driver.Frames(1);
    ASSERT_EQ(Level()["ball"]["duplicate"], 4);
    ASSERT_EQ(Labels()["TxtDuplicate"], "x4.0");
  }
  // The speed of the fastest ball in flight, in units per second.
  static float FastestBall() {
    float fastest = 0;
    for (engine::GameObject* ball : ObjectPoolerManager::Instance->ballPooler->ActiveObjects())
      if (auto* body = ball->GetComponent<engine::Rigidbody2D>())
        fastest = std::max(fastest, body->velocity().magnitude());
    return fastest;
  }
};

struct Cut {
  const char* name;
  std::function<void(Driver&)> act;
  int duplicateAfter;
};

class VolleyCut : public VolleySpeedReset, public ::testing::WithParamInterface<Cut> {};

TEST_P(VolleyCut, TheNextVolleyLeavesAtTheRulesSpeed) {
  const Cut& cut = GetParam();
  StartAtFourTimes();
  cut.act(driver);
  EXPECT_EQ(Level()["ball"]["duplicate"], cut.duplicateAfter);
  if (cut.duplicateAfter != 1) return;
  EXPECT_EQ(Labels()["TxtDuplicate"], "x1.0");

  ASSERT_TRUE(UntilTurnOver(120));
  ASSERT_TRUE(driver.Until("aiming", 5).ok);
  TapTipAway();  // a retry or a new start of level 1 shows its tip again
  ShootUp();
  driver.Frames(20);
  ASSERT_GT(Level()["ball"]["active"].get<int>(), 0);
  EXPECT_EQ(Level()["ball"]["duplicate"], 1);
  EXPECT_EQ(Labels()["TxtDuplicate"], "x1.0");
  EXPECT_NEAR(FastestBall(), PlayTemplates::kBallForce, 0.05f * PlayTemplates::kBallForce)
      << "the balls leave at their normal speed";
}

void PauseThen(Driver& d, const char* button, const char* yes) {
  d.Click("HudCanvas/BtnPause");
  d.Click(button);
  if (yes) d.Click(yes);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, VolleyCut,
    ::testing::Values(
        Cut{"PauseRetry",
            [](Driver& d) { PauseThen(d, "GameHud/SettingPause/Box/ButRetry", "GameHud/BackToRetry/Box/ButYes"); }, 1},
        Cut{"PauseMenuAndBack",
            [](Driver& d) {
              PauseThen(d, "GameHud/SettingPause/Box/ButtonMenu", "GameHud/BackToMenu/Box/ButtonYes");
              ASSERT_TRUE(d.Until("scene:Main", 3).ok);
              d.Frames(1);
              d.Call("Menu", "OnPlayButtonPressed", nullptr);
              ASSERT_TRUE(d.Until("aiming", 3).ok);
            },
            1},
        Cut{"RecallAndBack",
            [](Driver& d) {
              d.Click("ButtonBallComeBack");
              ASSERT_TRUE(d.Until("aiming", 10).ok);
            },
            1},
        Cut{"PauseContinueRunsTheSameVolleyOn",
            [](Driver& d) { PauseThen(d, "GameHud/SettingPause/Box/ButContinue", nullptr); }, 4}),
    [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

}  // namespace
