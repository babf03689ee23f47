/*
 * Offers the day's award at rate 1, or at rate 2 after a rewarded ad. Both ways test Due and end
 * in Claim, which locks the buttons, grants the award and closes the dialog, either from the coin
 * flight's callback or at once. The callbacks run after the call that set them up, so they hold a
 * handle and test it before touching the dialog.
 */
#include "screens/UIDayAward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/GameManager.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "screens/AwardCell.h"
#include "screens/CounterCopy.h"
#include "screens/NumbersScreen.h"
#include "services/admob.h"

using screen_basics::Data;

using C = AwardCell;

namespace {

// A claim button that no longer claims fades and ignores the pointer.
void Lock(const engine::Handle<engine::Button>& button) {
  if (!button) return;
  button->interactable = false;
  if (auto* face = button->gameObject().GetComponent<engine::UiImage>()) face->color.a = 0.45f;
}

// Minutes and seconds, as the bonus timer shows them.
std::string Clock(int seconds) {
  // Pads to two digits and never splits off hours: 3600 seconds gives "60:00", 65 gives "01:05".
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return two(seconds / 60) + ":" + two(seconds % 60);
}

}  // namespace

UIDayAward* UIDayAward::Open(engine::GameObject* parent, engine::GameObject* starObject,
                             engine::GameObject* goldObject) {
  engine::GameObject* ui = GameManager::getInstance()->ShowUI(kPrefab, parent);
  auto* dialog = ui ? ui->GetComponent<UIDayAward>() : nullptr;
  if (!dialog) return nullptr;
  dialog->starObject = starObject;
  dialog->goldObject = goldObject;
  return dialog;
}

UIDayAward* UIDayAward::OpenIfDue(engine::GameObject* parent, engine::GameObject* starObject,
                                  engine::GameObject* goldObject) {
  GameData* data = Data();
  // This test is for the automatic offer only; Open makes the dialog without asking.
  if (!data || !data->ShowDayAward()) return nullptr;
  return Open(parent, starObject, goldObject);
}

bool UIDayAward::Due() {
  const GameData* data = Data();
  // With DayAward 3 and NowDays 4 the award is due; with both at 4 it is not.
  return data && data->playerData->DayAward < data->playerData->NowDays;
}

void UIDayAward::Start() {
  CoverScreen();
  Init();
}

void UIDayAward::Init() {
  C::SetText(Title, C::Tr("Daily Award"));
  C::SetText(AdAward, C::Tr("Receive"));
  C::SetText(Award, C::Tr("Receive"));
  // Both amounts are those of rate 1; the ad's claim passes rate 2.
  C::SetText(GoldNum, "x" + std::to_string(kCoinsPerRate));
  C::SetText(ItemNum, Clock(kBonusSecondsPerRate));
  if (starObject) star = CounterCopy::Of(starObject.get(), transform()).counter;
  // Without a coin counter goldText stays empty, and Claim then closes without waiting for a
  // flight.
  if (goldObject) {
    const CounterCopy::Copy copy = CounterCopy::OfCoins(goldObject.get(), transform());
    gold = copy.counter;
    goldText = copy.text;
  }
  GameData* data = Data();
  C::ShowSprite(ItemImg, data && data->IsVip() ? "Sprites/Multiple_big" : "Sprites/Multiple20_big");
}

// The extra-balls get is only counted when the award is still there to be had.
void UIDayAward::AwardBtnClick() {
  GameData* data = Data();
  if (!data || !Due()) return;
  data->AchieveComplete(AchieveType::AddBallsNum, 1);
  Claim(1);
}

void UIDayAward::AdAwardBtnClick() {
  if (!admob::Inis || !Due()) return;
  // The ad ends later, when the dialog may already be destroyed; the handle then tests false and
  // nothing is called on it.
  engine::Handle<UIDayAward> dialog(this);
  admob::Inis->ShowReawrdAd(admob::loginRateADUnitId, [dialog] {
    if (dialog) dialog->HandleUserEarnedReward();
  });
}

void UIDayAward::HandleUserEarnedReward() {
  if (GameData* data = Data()) {
    data->MissionComplete(MissType::SeeAd, 1);
    data->AchieveComplete(AchieveType::RewardAdNum, 1);
    // The watched ad counts for the mission and the achievement in either case, but the award is
    // tested again because it may have been claimed since the ad was requested.
    if (Due()) {
      data->AchieveComplete(AchieveType::AddBallsNum, 1);
      Claim(2);
    }
  }
  engine::Log::Info("HandleUserEarnedReward LoginRate event received");
}

// Without a coin counter to fly to, nothing would ever land: the dialog closes at once instead.
void UIDayAward::Claim(int rate) {
  Lock(awardButton);
  Lock(adAwardButton);
  // A flight needs a start picture and a coin label that is active on screen.
  const bool flies = goldText && goldText->isActiveAndEnabled() && GoldImage;
  engine::Handle<UIDayAward> dialog(this);
  // Data() is used untested here: both callers must have found it non-null first.
  Data()->AddDayAward(rate, GoldImage.get(), goldText.get(), [dialog] {
    if (dialog) dialog->OnClose();
  });
  if (!flies) OnClose();
}

void UIDayAward::OnClose() {
  NumbersScreen::RefreshAround(*this);
  engine::GameObject::Destroy(&gameObject());
}

// Placed at its parent's pivot by the presenter; stretched again so it covers the whole screen
// whatever that pivot is.
void UIDayAward::CoverScreen() {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->Stretch();
}
