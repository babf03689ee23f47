/*
 * Hands the resource registry a builder function for each dialog's name; no dialog is built here.
 * The names come from the constants of the screen classes, so opener and builder share one
 * spelling, and the rate prompt registers through EndPanels instead of a builder named here.
 */
#include "scenes/templates/DialogTemplates.h"

#include "engine/resources/Resources.h"
#include "scenes/EndPanels.h"
#include "scenes/templates/BuyItemTemplate.h"
#include "scenes/templates/SettingTemplate.h"
#include "scenes/templates/ShopTemplate.h"
#include "screens/CellShopBall.h"
#include "screens/UIBuyItem.h"
#include "screens/UILanguage.h"
#include "screens/UISetting.h"
#include "screens/UIShop.h"

void RegisterDialogTemplates() {
  using engine::Resources;
  Resources::RegisterTemplate(UIShop::kPrefab, &ShopTemplate::BuildShop);
  Resources::RegisterTemplate(CellShopBall::kPrefab, &ShopTemplate::BuildCell);
  Resources::RegisterTemplate(UIBuyItem::kPrefab, &BuyItemTemplate::Build);
  Resources::RegisterTemplate(UISetting::kPrefab, &SettingTemplate::BuildSetting);
  Resources::RegisterTemplate(UILanguage::kPrefab, &SettingTemplate::BuildLanguage);
  EndPanels::RegisterRateTemplate();
}
