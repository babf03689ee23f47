// The sound drawer beside the boosters, played through the real level scene: it slides 500 units
// in when opened and back out before it hides, and its button flips the same sound switch as the
// pause panel, captioned as written in every language.
#include <string>

#include "HudFixture.h"
#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "feedback/SoundSwitch.h"

namespace {

class SoundDrawer : public HudFixture {
 protected:
  static constexpr const char* kBox = "GameHud/PanelSetting/Box";
  float BoxX() const { return box->transform().localPosition().x; }
  void Open() {
    // The drawer's button stands with the boosters, which show from the first volley's end.
    ShootUp();
    ASSERT_TRUE(UntilTurnOver());
    driver.Click("BtnSoundDrawer");
    box = engine::GameObject::Find(kBox);
    ASSERT_TRUE(box);
  }
  engine::Handle<engine::GameObject> box;
};

TEST_F(SoundDrawer, SlidesInWhenOpenedAndOutBeforeItHides) {
  StartCeiling();
  Open();
  const float start = BoxX();
  driver.Frames(20);
  EXPECT_LT(BoxX(), start) << "on its way in";
  EXPECT_GT(BoxX(), start - 500);
  driver.Frames(30);
  EXPECT_FLOAT_EQ(BoxX(), start - 500);

  driver.Click(std::string(kBox) + "/ButtonClose");
  driver.Frames(10);
  EXPECT_EQ(Panels(), std::vector<std::string>{"PanelSetting"}) << "still sliding out";
  EXPECT_GT(BoxX(), start - 500);
  driver.Frames(40);
  EXPECT_TRUE(Panels().empty());
  EXPECT_FLOAT_EQ(BoxX(), start);

  // Opened again, it slides in the same way from the same place.
  driver.Click("BtnSoundDrawer");
  driver.Frames(50);
  EXPECT_FLOAT_EQ(BoxX(), start - 500);
}

TEST_F(SoundDrawer, ItsButtonFlipsThePausePanelsSwitchWithCaptionsAsWritten) {
  StartCeiling();
  Configure::instance->SetLanguage(8);  // Russian
  Open();
  EXPECT_EQ(Hud()["labels"]["PanelSetting"]["TextSound"], "Sound On");
  driver.Click(std::string(kBox) + "/ButtonSound");
  EXPECT_FALSE(SoundSwitch::sound);
  EXPECT_EQ(Hud()["labels"]["PanelSetting"]["TextSound"], "Sound Off");
  driver.Click(kPause);
  EXPECT_EQ(Hud()["labels"]["SettingPause"]["TextSound"], "Звук выкл.") << "the pause panel translates its own";
}

}  // namespace
