// GameData's daily missions and achievements: progress reports, the red-dot hints and claiming
// the coins. The daily reset of the missions is part of the record load.
#include <algorithm>
#include <limits>

#include "config/Configure.h"
#include "player/AwardState.h"
#include "player/GameData.h"

namespace {

// Adds a report to a count without overflowing, then completes it at the target.
void Advance(MsgState& state, int amount, int target) {
  const int64_t sum = static_cast<int64_t>(state.Nums) + amount;
  if (sum >= target) {
    state.Nums = target;
    state.Award = AwardState::Complete;
  } else {
    state.Nums = static_cast<int>(std::max<int64_t>(sum, std::numeric_limits<int>::min()));
  }
}

int CountComplete(const MsgStateMap& states) {
  int n = 0;
  for (const auto& [key, state] : states)
    if (state && state->Award == AwardState::Complete) ++n;
  return n;
}

}  // namespace

// ---- Missions ----

void GameData::MissionComplete(MissType t, int addNum) {
  const int id = static_cast<int>(t);
  MsgState* state = playerData->Missions.Find(id);
  auto mission = Configure::missionCfg.find(id);
  if (!state || mission == Configure::missionCfg.end()) return;
  if (state->Award > AwardState::InProgress) return;
  switch (t) {
    case MissType::Share:
    case MissType::SeeAd:
      // Watching one ad completes the mission whatever its target says.
      state->Nums = 1;
      state->Award = AwardState::Complete;
      break;
    case MissType::PlayGame:
    case MissType::GetStars:
    case MissType::Online: Advance(*state, addNum, mission->second.Num); break;
    default: break;
  }
  SavePlayerData();
}

MsgState* GameData::MissionGet(int t) { return playerData->Missions.Find(t); }

int GameData::MissionCompleteNum() { return CountComplete(playerData->Missions); }

int GameData::MissionAward(const MissionCfg& m, engine::UiImage* startImage, engine::UiText* coinText) {
  MsgState* state = playerData->Missions.Find(m.Id);
  if (!state || state->Award != AwardState::Complete) return -1;
  // Marked claimed before the coins are saved with it, so a crash cannot pay twice.
  state->Award = AwardState::Claimed;
  AddGolds(m.AddGolds, startImage, coinText, nullptr);
  return m.AddGolds;
}

bool GameData::HaveMissionRedPoint() { return MissionCompleteNum() > 0; }

// ---- Achievements ----

// Every tier of the type counts the same reports in parallel; a complete or claimed tier stops
// counting and hands its count on to a tier that appears after it for the first time.
void GameData::AchieveComplete(AchieveType tid, int num) {
  const std::vector<AchiebeInfo>* tiers = Configure::GetAchieveByType(static_cast<int>(tid));
  if (!tiers) return;
  int carried = 0;
  for (const AchiebeInfo& tier : *tiers) {
    MsgState* state = playerData->Achievements.Find(tier.Id);
    if (state && state->Award != AwardState::InProgress) {
      carried = state->Nums;
      continue;
    }
    if (!state) {
      MsgState fresh;
      fresh.Nums = carried;
      playerData->Achievements.Set(tier.Id, fresh);
      state = playerData->Achievements.Find(tier.Id);
    }
    Advance(*state, num, tier.Num);
  }
  SavePlayerData();
}

MsgState* GameData::AchieveGet(int tid) {
  auto achievement = Configure::achieveCfg.find(tid);
  if (achievement == Configure::achieveCfg.end()) return nullptr;
  MsgState* reached = nullptr;
  for (const AchiebeInfo& tier : achievement->second.List) {
    MsgState* state = playerData->Achievements.Find(tier.Id);
    if (!state || state->Award == AwardState::InProgress) break;
    reached = state;
  }
  return reached;
}

bool GameData::AchieveAward(const AchiebeInfo* info, engine::UiImage* startImage, engine::UiText* coinText) {
  if (!info) return false;
  MsgState* state = playerData->Achievements.Find(info->Id);
  if (!state || state->Award != AwardState::Complete) return false;
  state->Award = AwardState::Claimed;
  AddGolds(info->AddGolds, startImage, coinText, nullptr);
  return true;
}

bool GameData::HaveAchieveRedPoint() { return CountComplete(playerData->Achievements) > 0; }

GameData::AwardPoint GameData::GetAwardPoint() {
  if (HaveMissionRedPoint()) return {1, true};
  if (HaveAchieveRedPoint()) return {2, true};
  return {1, false};
}
