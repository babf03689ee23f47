/*
 * Sells one of two items for coins, choosing everything that differs by comparing ItemId. Open
 * stores the item and the opener's counters before Start runs; Start then copies the counters and
 * fills in the texts. A purchase takes the coins first, then grants the item and redraws only the
 * limit line.
 */
#include "screens/UIBuyItem.h"

#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "feedback/GameManager.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "screens/CounterCopy.h"
#include "screens/DialogFill.h"
#include "screens/NumbersScreen.h"
#include "screens/UIShop.h"

using screen_basics::Data;

namespace {

/// The full-width colon the item's count and time are written after.
constexpr const char* kColon = "\xEF\xBC\x9A";

}  // namespace

UIBuyItem* UIBuyItem::Open(engine::GameObject* parent, const std::string& itemId,
                           engine::Handle<engine::GameObject> starObject,
                           engine::Handle<engine::GameObject> goldObject) {
  engine::GameObject* ui = GameManager::getInstance()->ShowUI(kPrefab, parent);
  UIBuyItem* dialog = ui ? ui->GetComponent<UIBuyItem>() : nullptr;
  if (!dialog) return nullptr;
  dialog->ItemId = itemId;
  dialog->starObject = starObject;
  dialog->goldObject = goldObject;
  return dialog;
}

void UIBuyItem::Start() {
  CopyCounters();
  ShowItem();
}

// Only the item is filled in again on a language change; the counters are copied once, in Start.
void UIBuyItem::Retitle() { ShowItem(); }

void UIBuyItem::ShowItem() {
  GameData* data = Data();
  const bool vip = data && data->IsVip();
  if (ItemId == kAimAssist) {
    DialogFill::TrText(Title, "Sights");
    DialogFill::Picture(Icon, vip ? "Sprites/AimAssistGold_big" : "Sprites/AimAssistSilver_big");
    DialogFill::TrText(Desc1, vip ? "50 golden sights are obtained, and the probability of 3-star trajectory "
                                    "prediction is increased by 30%."
                                  : "50 silver sights are obtained, and the probability of 3-star trajectory "
                                    "prediction is increased by 30%.");
  } else if (ItemId == kAddBalls) {
    DialogFill::TrText(Title, vip ? "Super Quellzor" : "Quellzor");
    DialogFill::Picture(Icon, vip ? "Sprites/Multiple_big" : "Sprites/Multiple20_big");
    DialogFill::TrText(Desc1, vip ? "Add 50 balls in each game within 30 minutes, and increase the 3-star "
                                    "probability by 30%"
                                  : "Add 20 balls in each game within 30 minutes, and increase the 3-star "
                                    "probability by 30%");
  }
  // From here on both items share the code. An ItemId that is neither leaves title, picture,
  // description and limit as the template has them.
  ShowLimit();
  DialogFill::TrText(Name, "x50");
  DialogFill::TrText(BtnTxt, "Buy");
  DialogFill::Text(PriceTxt, std::to_string(kPrice));
}

void UIBuyItem::ShowLimit() {
  GameData* data = Data();
  if (!data) return;
  if (ItemId == kAimAssist)
    DialogFill::Text(Limit, DialogFill::Tr("Number") + kColon + std::to_string(data->GetAimAssist()));
  else if (ItemId == kAddBalls)
    DialogFill::Text(Limit, DialogFill::Tr("Effective Time") + kColon + data->InitAddBallsLeftTime());
}

void UIBuyItem::FixedUpdate() {
  // The first fixed step of every 30 frames: the steps can keep missing the frames whose number
  // is a multiple of 30 (at 50 steps and 60 frames a second, after a pause has moved them).
  const long long block = engine::Time::frameCount() / kLimitFrames;
  // Frames 60 to 89 all give block 2, so the first step among them redraws and the others return
  // here. The starting value of -1 matches no block, which lets the very first step through.
  if (block == refreshedBlock_) return;
  refreshedBlock_ = block;
  if (ItemId == kAddBalls) ShowLimit();
}

void UIBuyItem::BuyBtnClick() {
  GameData* data = Data();
  // The charge and the check for enough coins are one call, so it must succeed before anything is
  // granted. The shop receives the opener's own counters, not this dialog's copies.
  if (!data || !data->ReduceGolds(CoinText(), kPrice)) {
    UIShop::Open(&gameObject(), UIShop::kTabCoins, starObject, goldObject);
    return;
  }
  if (ItemId == kAimAssist) {
    data->AddAimAssist(kSights);
  } else if (ItemId == kAddBalls) {
    data->SetAddBalls(kAddBallsSeconds);
    // Counts one per purchase, however many balls the player gets per level.
    data->AchieveComplete(AchieveType::AddBallsNum, 1);
  }
  // Shows the new count or time at once instead of waiting for the next 30-frame block.
  ShowLimit();
}

void UIBuyItem::CloseBtnClick() {
  NumbersScreen::RefreshAround(*this);
  engine::GameObject::Destroy(&gameObject());
}

engine::UiText* UIBuyItem::CoinText() const { return goldText.get(); }

void UIBuyItem::CopyCounters() {
  const CounterCopy::Counters copies =
      CounterCopy::OfPlayer(starObject.get(), goldObject.get(), transform(), starPlace.get(), goldPlace.get());
  // The copies get their own fields because starObject and goldObject must keep pointing at the
  // opener's counters for the shop.
  star = copies.star;
  gold = copies.gold;
  goldText = copies.goldText;
}
