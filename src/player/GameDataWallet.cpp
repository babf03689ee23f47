// GameData's coin wallet, star total and goods counts, with the animated coin counter that runs
// on the long-lived GameData object, so a counter survives the screen that started it.
#include <algorithm>
#include <charconv>
#include <limits>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "player/CoinFlight.h"
#include "player/GameData.h"

namespace {

constexpr int kCounterSteps = 10;
constexpr float kCounterStepSeconds = 0.1f;

bool IsShown(engine::UiText* text) { return text && text->isActiveAndEnabled(); }

}  // namespace

int GameData::GetGolds() { return playerData->Golds; }

void GameData::AddGolds(int addGolds, engine::UiImage* startImage, engine::UiText* coinText,
                        std::function<void()> close) {
  // Summed in 64 bits, then clamped at both ends: 30 coins with -50 give 0, and 2147483600 with
  // 100 stay at 2147483647.
  playerData->Golds = SaturateToInt(std::max<int64_t>(0, static_cast<int64_t>(playerData->Golds) + addGolds));
  SavePlayerData();
  // The balance is already changed and marked for saving, so what follows is display only. close
  // is handed on only to a flight: with a hidden label, no CoinFlight or no startImage it is not
  // called.
  if (!IsShown(coinText)) return;
  ShowCoin(coinText, playerData->Golds, kCounterSteps, kCounterStepSeconds);
  auto* flight = coinText->gameObject().GetComponent<CoinFlight>();
  if (flight && startImage) flight->Fly(startImage, std::move(close));
}

bool GameData::ReduceGolds(engine::UiText* coinText, int qty) {
  if (playerData->Golds < qty) return false;
  playerData->Golds -= qty;
  SavePlayerData();
  if (IsShown(coinText)) ShowCoin(coinText, playerData->Golds, kCounterSteps, kCounterStepSeconds);
  return true;
}

void GameData::ShowCoin(engine::UiText* coinText, int coinValue, int changeCount, float spaceTime) {
  // Two counters writing one label would make it flicker between their values. This ends every
  // coroutine on this object, so another one started on GameData would be cut off by the next coin
  // change.
  StopAllCoroutines();
  StartCoroutine(CoinCounter(coinText, coinValue, changeCount, spaceTime));
}

// Counts from the number the label shows to the target; a label that disappears midway ends it.
engine::Routine GameData::CoinCounter(engine::Handle<engine::UiText> coinText, int coinValue, int changeCount,
                                      float spaceTime) {
  float value = 0;
  if (coinText && !coinText->text.empty()) {
    const std::string shown = coinText->text;
    int parsed = 0;
    auto [end, err] = std::from_chars(shown.data(), shown.data() + shown.size(), parsed);
    // The whole text must be a number: "1,200" stops parsing at the comma, is logged and counts
    // from 0, as an empty label does.
    if (err == std::errc() && end == shown.data() + shown.size())
      value = static_cast<float>(parsed);
    else
      engine::Log::Error("ShowCoin coin text is not a number: " + shown);
  }
  // From 100 to 250 in 10 steps each step adds 15; a falling balance gives a negative step.
  const float step = (coinValue - value) * (1.0f / changeCount);
  // The handle is tested again after each wait, since the label may have gone in the meantime.
  for (int i = 0; i < changeCount && coinText; ++i) {
    value += step;
    coinText->text = std::to_string(static_cast<int>(value));
    co_await engine::WaitSeconds{spaceTime};
  }
  // The float steps are cut to whole numbers and can end beside the target, so the last write uses
  // the exact integer.
  if (coinText) coinText->text = std::to_string(coinValue);
}

int GameData::GetTotalStars() { return playerData->TotalStars; }

void GameData::AddTotalStars(int addStars) {
  playerData->TotalStars = SaturateToInt(static_cast<int64_t>(playerData->TotalStars) + addStars);
  SavePlayerData();
}

// index must not be negative. The reference points into the vector, so a later call that grows the
// list invalidates it: use it at once, as RewardVipItem does.
int& GameData::GoodsAt(int index) {
  std::vector<int>& goods = playerData->GoodsCount;
  if (static_cast<int>(goods.size()) <= index) goods.resize(static_cast<size_t>(index) + 1, 0);
  return goods[static_cast<size_t>(index)];
}
