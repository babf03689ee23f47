// The dialogs opened inside a screen other than the HUD, as the main menu opens them: a screen of
// its own on the level scene stands in for the menu. The dialogs fill it without counters to copy,
// the shop and the item dialog have it redraw its counters when they close, and closing the
// language dialog retitles it.
#include <string>

#include "DialogFixture.h"
#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/LanguageScreen.h"
#include "screens/NumbersScreen.h"
#include "screens/UIBuyItem.h"
#include "screens/UISetting.h"
#include "screens/UIShop.h"

namespace {

class StandInMenu : public NumbersScreen, public LanguageScreen {
 public:
  void RefreshNum() override { ++refreshes; }
  void Retitle() override { ++retitles; }
  int refreshes = 0;
  int retitles = 0;
};

class DialogHosts : public DialogFixture {
 protected:
  StandInMenu& MakeMenu() {
    engine::GameObject* root = engine::GameObject::Create("Menu");
    root->AddComponent<engine::Canvas>()->sortingOrder = 30;
    root->AddComponent<engine::RectTransform>()->Stretch();
    return *root->AddComponent<StandInMenu>();
  }
};

TEST_F(DialogHosts, TheShopAndTheItemDialogFillAnyScreenAndHaveItRedrawItsCountersOnClose) {
  StartCeiling();
  StandInMenu& menu = MakeMenu();
  UIShop::Open(&menu.gameObject(), UIShop::kTabCoins, {}, {});
  driver.Frames(1);
  Json shop = Dialog("UIShop");
  ASSERT_FALSE(shop.is_null());
  EXPECT_EQ(shop["path"], "Menu/Shop");
  EXPECT_EQ(shop["tab"], 0);
  EXPECT_EQ(shop["counters"]["gold"], nullptr) << "an opener without counters gets no copies";
  EXPECT_FALSE(driver.Until("object:Menu/Shop/GoldPlace", 0).ok) << "and no empty pills";
  EXPECT_EQ(shop["cells"].size(), Configure::ballCfg.size());
  Call("Menu/Shop", "CloseBtnClick");
  EXPECT_EQ(menu.refreshes, 1);

  UIBuyItem::Open(&menu.gameObject(), UIBuyItem::kAddBalls, {}, {});
  driver.Frames(1);
  EXPECT_EQ(Dialog("UIBuyItem")["path"], "Menu/BuyItem");
  Call("Menu/BuyItem", "CloseBtnClick");
  EXPECT_EQ(menu.refreshes, 2);
}

TEST_F(DialogHosts, ClosingTheLanguageDialogRetitlesTheScreensBehindIt) {
  StartCeiling();
  StandInMenu& menu = MakeMenu();
  UISetting::Open(&menu.gameObject());
  driver.Frames(1);
  Press("Menu/Setting/Box/BtnLanguage");
  Press("Menu/Setting/Language/Box/BtnLanguage6");
  EXPECT_EQ(menu.retitles, 0) << "not while the choice is being made";
  Press("Menu/Setting/Language/Box/ButtonClose");
  EXPECT_EQ(menu.retitles, 1);
  EXPECT_EQ(Dialog("UISetting")["labels"]["title"], "Ajustes");
}

}  // namespace
