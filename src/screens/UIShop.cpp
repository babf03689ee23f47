/*
 * Runs the shop: lays out the ball skins in pages, switches tabs and pays coins for a watched ad.
 * Open stores the tab and the counters, and Start later builds everything through Init and shows
 * that tab. The cells stay in cells_ in the order the table is walked, and ballPlaces gives both
 * the size of a page and the positions on it, so paging is plain arithmetic on a cell's index. The
 * ad's reward arrives through a callback that may find the shop closed.
 */
#include "screens/UIShop.h"

#include <algorithm>

#include "config/AchieveType.h"
#include "config/Configure.h"
#include "config/MissType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/GameManager.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "screens/CellShopBall.h"
#include "screens/CounterCopy.h"
#include "screens/DialogFill.h"
#include "screens/NumbersScreen.h"
#include "services/admob.h"

using screen_basics::Data;

namespace {

// Coins paid for an ad that ran to its end reach the player even if the shop closed meanwhile.
void GrantFreeCoins(UIShop* shop) {
  if (shop) {
    shop->HandleUserEarnedRewardShop();
    return;
  }
  // The same bookings as in HandleUserEarnedRewardShop, but with no image or label to pass, since
  // the shop is gone. A change to the reward has to be made in both places.
  if (GameData* data = Data()) {
    data->MissionComplete(MissType::SeeAd, 1);
    data->AchieveComplete(AchieveType::RewardAdNum, 1);
    data->AddGolds(Configure::ShopAdAddGolds, nullptr, nullptr, nullptr);
  }
  engine::Log::Info("HandleUserEarnedReward ShopGold event received");
}

}  // namespace

UIShop* UIShop::Open(engine::GameObject* parent, int tab, engine::Handle<engine::GameObject> starObject,
                     engine::Handle<engine::GameObject> goldObject) {
  engine::GameObject* ui = GameManager::getInstance()->ShowUI(kPrefab, parent);
  UIShop* shop = ui ? ui->GetComponent<UIShop>() : nullptr;
  if (!shop) return nullptr;
  shop->tabid = tab;
  shop->starObject = starObject;
  shop->goldObject = goldObject;
  return shop;
}

void UIShop::Start() {
  Init();
  TabBtnClick(tabid);
}

void UIShop::Init() {
  CopyCounters();
  SetCaptions();
  for (const auto& [id, cfg] : Configure::ballCfg) {
    engine::GameObject* made = ballList ? engine::Resources::Instantiate(Ball, &ballList->transform()) : nullptr;
    auto* cell = made ? made->GetComponent<CellShopBall>() : nullptr;
    if (!cell) {
      engine::Log::Error("UIShop: no skin cell template " + Ball);
      return;
    }
    // Named after the skin, so each cell can be told apart (and clicked) by name.
    made->SetName("Ball" + std::to_string(id));
    // Read before the cell is appended, so it is this cell's own index. With 6 places, index 8
    // takes place 8 % 6 = 2, and ShowPage puts it on page 8 / 6 = 1.
    const size_t index = cells_.size();
    if (!ballPlaces.empty())
      if (auto* rect = made->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(ballPlaces[index % ballPlaces.size()]);
    made->SetActive(true);
    cell->cfg = cfg;
    cell->Init();
    cells_.emplace_back(cell);
  }
  // The page that holds the skin in use, so the player sees it first.
  const auto used = std::ranges::find_if(cells_, [](const auto& c) { return c && c->IsUsed(); });
  // With 6 places, a used skin at index 8 opens page 1, the second one. No used skin, or no places
  // to divide by, gives page 0.
  page =
      used == cells_.end() || ballPlaces.empty() ? 0 : static_cast<int>((used - cells_.begin()) / ballPlaces.size());
  ShowPage();
}

void UIShop::SetCaptions() {
  DialogFill::TrText(Title, "Store");
  DialogFill::TrText(TabTxt1, "Coin");
  DialogFill::TrText(TabTxt2, "Ball");
  DialogFill::TrText(Cost1, "Free");
  DialogFill::TrText(shopGoldCaption, "Watch an ad");
  DialogFill::Text(shopGoldAmount, "+" + std::to_string(Configure::ShopAdAddGolds));
}

// The existing cells are redrawn in place, so the open tab and page stay as they are.
void UIShop::Retitle() {
  SetCaptions();
  RefreshBall();
}

// Tabs count from 0 and are matched by position in each list, so an index beyond viewList hides
// all the views.
void UIShop::TabBtnClick(int index) {
  for (size_t i = 0; i < tabList.size(); ++i)
    DialogFill::Picture(tabList[i], static_cast<int>(i) == index ? "Sprites/tab-hover" : "Sprites/tab");
  for (size_t i = 0; i < viewList.size(); ++i) DialogFill::Show(viewList[i], static_cast<int>(i) == index);
  tabid = index;
}

void UIShop::BuyBtnClick(int idx) {
  if (idx != 1 || !admob::Inis) return;
  // The callback holds a handle, so a shop closed during the ad reaches GrantFreeCoins as nullptr.
  admob::Inis->ShowReawrdAd(admob::shopGoldADUnitId,
                            [shop = engine::Handle<UIShop>(this)] { GrantFreeCoins(shop.get()); });
}

void UIShop::HandleUserEarnedRewardShop() {
  GameData* data = Data();
  if (!data) return;
  data->MissionComplete(MissType::SeeAd, 1);
  data->AchieveComplete(AchieveType::RewardAdNum, 1);
  // The coins' starting image is optional: an empty list passes nullptr and the coins are still
  // added.
  engine::UiImage* from = shopGoldList.empty() ? nullptr : shopGoldList.front().get();
  data->AddGolds(Configure::ShopAdAddGolds, from, CoinText(), nullptr);
  engine::Log::Info("HandleUserEarnedReward ShopGold event received");
}

void UIShop::RefreshBall() {
  for (const auto& cell : cells_)
    if (cell) cell->Init();
}

int UIShop::PageCount() const {
  if (ballPlaces.empty()) return 1;
  // Rounds up: 13 cells on 6 places give (13 + 5) / 6 = 3 pages, and 12 give 17 / 6 = 2. No cells
  // would give 0, which is raised to 1 so that the label reads "1/1".
  return std::max<int>(1, static_cast<int>((cells_.size() + ballPlaces.size() - 1) / ballPlaces.size()));
}

void UIShop::NextPage() {
  // This check and the one in PreviousPage keep page between 0 and PageCount() - 1.
  if (page + 1 >= PageCount()) return;
  ++page;
  ShowPage();
}

void UIShop::PreviousPage() {
  if (page <= 0) return;
  --page;
  ShowPage();
}

void UIShop::ShowPage() {
  // At least 1, because the loop divides by it even when ballPlaces is empty.
  const size_t perPage = std::max<size_t>(1, ballPlaces.size());
  for (size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i]) cells_[i]->gameObject().SetActive(static_cast<int>(i / perPage) == page);
  DialogFill::Text(pageTxt, std::to_string(page + 1) + "/" + std::to_string(PageCount()));
  // Each button shows only when its step would be accepted, by the same limits as NextPage and
  // PreviousPage.
  DialogFill::Show(butPrevious, page > 0);
  DialogFill::Show(butNext, page + 1 < PageCount());
}

void UIShop::CloseBtnClick() {
  // Refreshed first, while this dialog can still serve as the starting point.
  NumbersScreen::RefreshAround(*this);
  engine::GameObject::Destroy(&gameObject());
}

engine::UiText* UIShop::CoinText() const { return goldText.get(); }

void UIShop::CopyCounters() {
  const CounterCopy::Counters copies =
      CounterCopy::OfPlayer(starObject.get(), goldObject.get(), transform(), starPlace.get(), goldPlace.get());
  star = copies.star;
  gold = copies.gold;
  goldText = copies.goldText;
}

// Empty handles are left out, so a position in the result can differ from the one in cells_.
std::vector<CellShopBall*> UIShop::Cells() const {
  std::vector<CellShopBall*> cells;
  for (const auto& cell : cells_)
    if (cell) cells.push_back(cell.get());
  return cells;
}
