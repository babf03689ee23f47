// The result panel's coins fly: the three-star award and the ad's coins rise from where they were
// won and land on the panel's coin counter, which then shows the new total.
#include "EndPanelsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "screens/EffectGold.h"

namespace {

class ResultCoinFlight : public EndPanelsFixture {
 protected:
  static EffectGold* Flight() {
    engine::GameObject* label = engine::GameObject::Find("PanelCanvas/PanelEndgame/GoldNumber/TxtGoldNumber");
    return label ? label->GetComponent<EffectGold>() : nullptr;
  }
  bool UntilLanded() {
    for (int frame = 0; frame < 300 && Flight()->flying(); ++frame) driver.Frames(1);
    return !Flight()->flying();
  }
};

TEST_F(ResultCoinFlight, TheAwardsCoinsFlyToThePanelsCounter) {
  WriteStarLevels(6, 6, 3);
  StartLevel(6);
  Record().Golds = 5;
  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);
  ASSERT_NE(Flight(), nullptr);

  EXPECT_TRUE(Flight()->flying()) << "the three-star award's coins are in the air";
  ASSERT_TRUE(UntilLanded());
  EXPECT_FALSE(Flight()->img->gameObject().activeSelf());
  EXPECT_EQ(Result()["labels"]["TxtGoldNumber"], "15");

  driver.Click("BtnAd");
  for (int frame = 0; frame < 120 && Golds() == 15; ++frame) driver.Frames(1);
  ASSERT_EQ(Golds(), 65);
  EXPECT_TRUE(Flight()->flying()) << "the ad's coins fly too";
  ASSERT_TRUE(UntilLanded());
  EXPECT_EQ(Result()["labels"]["TxtGoldNumber"], "65");
}

}  // namespace
