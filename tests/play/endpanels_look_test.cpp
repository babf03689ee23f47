// The result panel's look follows the result: a won level has the bright box and the gold title,
// a loss the calm slate look, and the same panel switches back and forth between games. In level
// mode it shows the level's score and the best score ever reached on the level, won or lost, with
// the best's caption gold when this game raised it.
#include <string>

#include "EndPanelsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "scenes/PanelParts.h"

namespace {

struct Shown {
  engine::Color edge, face, info;
};

Shown PanelLook() {
  engine::GameObject* root = engine::GameObject::Find("PanelCanvas/PanelEndgame");
  auto* edge = engine::GameObject::Find("PanelCanvas/PanelEndgame/Box")->GetComponent<engine::UiImage>();
  auto* face = engine::GameObject::Find("PanelCanvas/PanelEndgame/Box/Face")->GetComponent<engine::UiImage>();
  const auto* panel = root->GetComponent<ControlEndgame>();
  return {edge->color, face->color, panel->txtInfo->color};
}

engine::Color BestCaptionColour() {
  return engine::GameObject::Find("PanelCanvas/PanelEndgame/Box/GroupLevelScore/LevelBestCaption")
      ->GetComponent<engine::UiText>()
      ->color;
}

const engine::Color kNewBest = engine::Color::Hex(0xFFC61A);

}  // namespace

class ResultLook : public EndPanelsFixture {};

TEST_F(ResultLook, ALossIsCalmAWinCelebratesAndBothShowTheLevelsScore) {
  // Level 6 is won with one shot on its one brick (10 points).
  WriteStarLevels(6, 6, 3);
  StartLevel(6);
  driver.Call("GameControll", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result:lose", 1).ok);
  Shown look = PanelLook();
  EXPECT_EQ(look.edge, PanelParts::kLossEdge);
  EXPECT_EQ(look.face, PanelParts::kLossPanel);
  EXPECT_EQ(look.info, PanelParts::kLossTitle);
  EXPECT_EQ(Result()["labels"]["TxtLevelScore"], "0");
  EXPECT_TRUE(engine::GameObject::Find("PanelCanvas/PanelEndgame/Box/GroupLevelScore")->activeSelf());

  // The retry plays the level again in this scene, on the same panel: the celebration returns.
  driver.Click("ButReplay");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);
  look = PanelLook();
  EXPECT_EQ(look.edge, PanelParts::kPanelEdge);
  EXPECT_EQ(look.face, PanelParts::kPanel);
  EXPECT_EQ(look.info, PanelParts::kTitle);
  EXPECT_EQ(Result()["labels"]["TxtLevelScore"], "10");
}

TEST_F(ResultLook, TheBestScoreRisesOnALossOrAWinAndOnlyUpward) {
  WriteStarLevels(6, 6, 3);
  StartLevel(6);
  Record().LevelBestScore = {7};  // level 1's best stays where it is
  // The game is lost after reaching 40 points: the best of level 6 is 40, a new one.
  GameControll::instane->score = 40;
  driver.Call("GameControll", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result:lose", 1).ok);
  EXPECT_EQ(Result()["labels"]["TxtLevelScore"], "40");
  EXPECT_EQ(Result()["labels"]["TxtLevelBest"], "40");
  EXPECT_EQ(BestCaptionColour(), kNewBest);
  EXPECT_EQ(Record().LevelBestScore, (std::vector<int>{7, 0, 0, 0, 0, 40}));

  // A win with 10 points keeps the best of 40, without the mark.
  driver.Click("ButReplay");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);
  EXPECT_EQ(Result()["labels"]["TxtLevelScore"], "10");
  EXPECT_EQ(Result()["labels"]["TxtLevelBest"], "40");
  EXPECT_NE(BestCaptionColour(), kNewBest);
  EXPECT_EQ(Record().LevelBestScore, (std::vector<int>{7, 0, 0, 0, 0, 40}));
}
