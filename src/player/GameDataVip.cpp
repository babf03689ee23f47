// GameData's VIP status: whole days counted in day numbers, with its daily goods and the end of
// banner and interstitial ads.
#include "config/Configure.h"
#include "player/GameData.h"

namespace {

constexpr int kVipFirstDays = 30;
constexpr int kVipExtendDays = 31;

}  // namespace

bool GameData::IsVip() { return playerData->Vip && playerData->Vip->EndTime >= GetNowDays(); }

bool GameData::IsRemoveAD() { return IsVip(); }

void GameData::SetVip() {
  if (!playerData->Vip) playerData->Vip.emplace();
  MsgVip& vip = *playerData->Vip;
  const int today = GetNowDays();
  vip.EndTime = SaturateToInt(vip.EndTime > today ? static_cast<int64_t>(vip.EndTime) + kVipExtendDays
                                                  : static_cast<int64_t>(today) + kVipFirstDays);
  OnVipGranted.Invoke();
  SavePlayerData();
}

bool GameData::RewardVipItem() {
  if (!playerData->Vip) return false;
  MsgVip& vip = *playerData->Vip;
  const int today = GetNowDays();
  if (vip.EndTime < today || vip.RewardDays >= today) return false;
  vip.RewardDays = today;
  GoodsAt(Configure::BOMB_INDEX) += 1;
  GoodsAt(Configure::LANDMINE_INDEX) += 1;
  SavePlayerData();
  return true;
}
