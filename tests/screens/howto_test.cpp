// The how-to-play panel played through the real level scene: nine pages, each with its own
// picture, its caption in the player's language and its label "n/9"; the previous and next
// buttons show only where they lead somewhere, and the panel opens on page 1 every time.
#include <string>

#include "HudFixture.h"
#include "config/Configure.h"
#include "screens/HowtoPlay.h"

namespace {

class HowtoPages : public HudFixture {
 protected:
  Json Howto() const { return Hud()["howto"]; }
  void Open() {
    driver.Click(kPause);
    driver.Click(kHowtoPlay);
  }
};

TEST_F(HowtoPages, PagingShowsEachPictureAndCaptionAndOnlyTheButtonsThatLeadSomewhere) {
  StartCeiling();
  Open();
  Json page = Howto();
  EXPECT_EQ(Status(), 7);
  EXPECT_EQ(page["label"], "1/9");
  EXPECT_FALSE(page["previous"].get<bool>());
  EXPECT_TRUE(page["next"].get<bool>());

  for (int n = 1; n <= HowtoPlay::kPages; ++n) {
    SCOPED_TRACE(n);
    page = Howto();
    EXPECT_EQ(page["page"], n);
    EXPECT_EQ(page["label"], std::to_string(n) + "/9");
    EXPECT_EQ(page["picture"], "Sprites/howto/tut" + std::to_string(n)) << "every page has its picture";
    EXPECT_EQ(page["caption"], HowtoPlay::kCaptions[n - 1]);
    EXPECT_EQ(page["previous"], n > 1);
    EXPECT_EQ(page["next"], n < 9);
    if (n < 9) driver.Click(kNextPage);
  }
  driver.Call("HowtoPlay", "ButNext", nullptr);
  EXPECT_EQ(Howto()["page"], 9) << "there is no page after the last";
  driver.Click(kPreviousPage);
  EXPECT_EQ(Howto()["label"], "8/9");
  EXPECT_TRUE(Howto()["next"].get<bool>());
  EXPECT_TRUE(Howto()["previous"].get<bool>());
}

TEST_F(HowtoPages, ClosingReturnsToThePausePanelAndReopeningStartsAtPageOne) {
  StartCeiling();
  Open();
  for (int n = 1; n < 9; ++n) driver.Click(kNextPage);
  ASSERT_EQ(Howto()["label"], "9/9");
  driver.Click(kCloseHowto);
  EXPECT_EQ(Status(), 2);
  EXPECT_EQ(Panels(), std::vector<std::string>{"SettingPause"});
  driver.Click(kHowtoPlay);
  const Json page = Howto();
  EXPECT_EQ(page["label"], "1/9");
  EXPECT_TRUE(page["next"].get<bool>());
  EXPECT_FALSE(page["previous"].get<bool>());
}

TEST_F(HowtoPages, CaptionsSpeakThePlayersLanguage) {
  StartCeiling();
  Configure::instance->SetLanguage(4);  // German
  Open();
  EXPECT_EQ(Howto()["caption"], "Tippen und ziehen zum Zielen, loslassen schießt alle Bälle ab");
  EXPECT_EQ(Hud()["labels"]["SettingPause"]["TextHowtoPlay"], "So wird gespielt");
  driver.Click(kNextPage);
  EXPECT_EQ(Howto()["caption"], "Bälle prallen von den Wänden und der Decke ab");
}

}  // namespace
