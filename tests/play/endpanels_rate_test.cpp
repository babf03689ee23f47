// The rate prompt that the result panel opens on a three-star win of every third level, played
// through the real level scene: its texts, and its two buttons (the store page with the rating
// recorded, or only closing).
#include <string>

#include "EndPanelsFixture.h"
#include "platform/Browser.h"
#include "services/admob.h"

namespace {

class RatePrompt : public EndPanelsFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void OpenPrompt() {
    WriteStarLevels(6, 6, 3);
    StartLevel(6);
    ShootUp();
    ASSERT_TRUE(driver.Until("result:win", 15).ok);
    driver.Frames(1);
    ASSERT_TRUE(driver.Until("object:Rate", 0).ok);
  }
};

TEST_P(RatePrompt, RatingOpensTheStorePageAndRecordsItClosingOnlyCloses) {
  const bool rates = GetParam();
  OpenPrompt();
  const Json prompt = Result()["rate"];
  EXPECT_EQ(prompt["labels"]["Title"], "Rate");
  EXPECT_EQ(prompt["labels"]["Desc1"], "Enjoying Super Quellzor?");
  EXPECT_EQ(prompt["labels"]["Desc2"], "Give us a 5 star review.");
  EXPECT_EQ(prompt["labels"]["GoBtnTxt"], "Rate Us");
  const size_t opened = platform::Browser::Opened().size();

  driver.Click(rates ? "GoBtn" : "PanelCanvas/PanelEndgame/Rate/Box/ButtonClose");
  driver.Frames(1);
  EXPECT_FALSE(driver.Until("object:Rate", 0).ok);
  EXPECT_TRUE(Result()["rate"].is_null());
  EXPECT_TRUE(Result()["isShowRate"].get<bool>()) << "the panel remembers that it asked";
  EXPECT_EQ(Record().Evaluate, rates);
  EXPECT_EQ(Achieved(AchieveType::Rate), rates ? 1 : 0);
  ASSERT_EQ(platform::Browser::Opened().size(), opened + (rates ? 1 : 0));
  if (rates) {
    EXPECT_EQ(platform::Browser::Opened().back(), admob::Inis->storePage);
  }
  EXPECT_TRUE(driver.Until("result:win", 0).ok) << "the result panel stays";
}

INSTANTIATE_TEST_SUITE_P(Buttons, RatePrompt, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Rate" : "Close"); });

}  // namespace
