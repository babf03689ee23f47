// The booster buttons read at a glance: each icon stands out from its button's face (most of its
// painted area at 3:1 or more, the contrast asked of graphics), the count badge and the price read
// as text (4.5:1), and neither the badge nor the price covers any painted pixel of the icon. Every
// button caption of the game reads on its face at 4.5:1 as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "CaptionContrast.h"
#include "HudFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/LevelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"

using caption_contrast::Contrast;
using caption_contrast::Over;
using engine::Color;

namespace {

// The object at path under the booster bar, shown or not (a badge hides while its count is 0).
engine::GameObject& Object(const std::string& path) {
  engine::GameObject* bar = engine::GameObject::Find("HudCanvas/GroupShootBall");
  engine::Transform* found = bar ? bar->transform().Find(path) : nullptr;
  if (!found) throw std::runtime_error("no object " + path + " in the booster bar");
  return found->gameObject();
}
engine::Rect CanvasRect(const std::string& path) {
  return Object(path).GetComponent<engine::RectTransform>()->CanvasRect();
}
bool Inside(const engine::Rect& r, engine::Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

struct Booster {
  const char* button;
  int index;
};
constexpr Booster kBoosters[] = {{"ButtonBomb", 0}, {"ButtonMultiple", 1}, {"ButtonLandmine", 2}};

}  // namespace

class BoosterButtons : public HudFixture {
 protected:
  // The boosters are offered from the end of the first volley on.
  void StartBetweenTurns() {
    StartCeiling();
    ShootUp();
    ASSERT_TRUE(UntilTurnOver());
  }
};

TEST_F(BoosterButtons, EachIconStandsOutFromItsButton) {
  StartBetweenTurns();
  for (const Booster& b : kBoosters) {
    SCOPED_TRACE(b.button);
    const Color face = Object(std::string(b.button)).GetComponent<engine::UiImage>()->color;
    const engine::Image icon = LevelArt::BoosterIconImage(b.index);
    int painted = 0, standsOut = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) {
        const Color c = icon.GetPixel(x, y);
        if (c.a < 0.5f) continue;
        ++painted;
        if (Contrast(Over(c, face), face) >= 3) ++standsOut;
      }
    ASSERT_GT(painted, 0);
    EXPECT_GE(static_cast<float>(standsOut) / painted, 0.8f) << standsOut << " of " << painted;
  }
}

TEST_F(BoosterButtons, CountAndPriceReadAndLeaveTheIconUncovered) {
  StartBetweenTurns();
  for (const Booster& b : kBoosters) {
    SCOPED_TRACE(b.button);
    const std::string button = std::string(b.button);
    const std::string k = std::to_string(b.index + 1);
    const std::string badge = button + "/GoodsCount" + k, price = button + "/PriceGroup" + k;
    const Color face = Object(button).GetComponent<engine::UiImage>()->color;

    const Color badgeBack = Object(badge).GetComponent<engine::UiImage>()->color;
    EXPECT_GE(Contrast(Object(badge).GetComponent<engine::UiText>()->color, badgeBack), 4.5f);
    const Color priceBack = Over(Object(price).GetComponent<engine::UiImage>()->color, face);
    EXPECT_GE(Contrast(Object(price + "/GoodsPrice" + k).GetComponent<engine::UiText>()->color, priceBack), 4.5f);

    // Every painted pixel of the icon, placed where the icon's rect draws it (y up on the canvas).
    const engine::Rect iconRect = CanvasRect(button + "/Icon");
    const engine::Rect badgeRect = CanvasRect(badge), priceRect = CanvasRect(price);
    const engine::Image icon = LevelArt::BoosterIconImage(b.index);
    int covered = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) {
        if (icon.GetPixel(x, y).a < 0.1f) continue;
        const engine::Vector2 p{iconRect.x + (x + 0.5f) / icon.width() * iconRect.width,
                                iconRect.y + iconRect.height - (y + 0.5f) / icon.height() * iconRect.height};
        if (Inside(badgeRect, p) || Inside(priceRect, p)) ++covered;
      }
    EXPECT_EQ(covered, 0);
    EXPECT_GT(badgeRect.y, iconRect.y) << "the badge belongs at the top of the button";
  }
}

// The faces the game paints its buttons with and the captions it writes on them.
TEST(ButtonCaptions, EveryCaptionColourReadsOnEveryFaceItIsWrittenOn) {
  constexpr Color kWhite = Color::white();
  constexpr Color kSubline = Color::Hex(0xE8FFF1);  // the menu's play buttons' second line
  constexpr Color kMenuCaption = PlayField::kLabelColor;
  constexpr Color kSlate = Color::Hex(0x3A4690);  // the HUD's, the settings' and the boosters' face
  struct Case {
    const char* name;
    Color face, caption;
  };
  const Case cases[] = {
      {"green, white", PlayField::kButtonGreen, kWhite},
      {"green, second line", PlayField::kButtonGreen, kSubline},
      {"blue, white", PlayField::kButtonBlue, kWhite},
      {"purple, white", PlayField::kButtonPurple, kWhite},
      {"purple, second line", PlayField::kButtonPurple, kSubline},
      {"orange, white", PanelParts::kOrange, kWhite},
      {"slate, white", kSlate, kWhite},
      {"red badge, white", PanelParts::kRed, kWhite},
      {"slate, menu caption", kSlate, kMenuCaption},
  };
  for (const Case& c : cases) EXPECT_GE(Contrast(c.caption, c.face), 4.5f) << c.name;
}

// Every button the level scene builds (the HUD, the boosters, the pause, result, continue and
// confirm panels, shown or not) and every dialog the game opens over it.
TEST_F(BoosterButtons, EveryCaptionOnTheLevelScenesButtonsAndDialogsReads) {
  StartBetweenTurns();
  for (const char* dialog : {"Prefab/shop", "Prefab/mission", "Prefab/setting", "Prefab/buyitem", "Prefab/dayaward",
                             "Prefab/levelselect", "Prefab/language", "Prefab/rate"}) {
    SCOPED_TRACE(dialog);
    EXPECT_TRUE(driver.Call("HudCanvas", "ShowUI", {{"path", dialog}}).is_string());
  }
  driver.Frames(2);
  ExpectEveryButtonCaptionReads();
}
