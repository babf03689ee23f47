#pragma once
// The player record: everything the game keeps about one player between runs. GameData holds the
// one live record (playerData); the save file wraps its encoding and the cloud copy compresses it.
// Field numbers follow the declaration order below; the encoded bytes are a file format.
#include <optional>
#include <vector>

#include "data/MsgNowLevel.h"
#include "data/MsgSevenLogin.h"
#include "data/MsgState.h"
#include "data/MsgStateMap.h"
#include "data/MsgVip.h"
#include "data/PbObj.h"

class MsgPlayer : public PbObj {
 public:
  int DataVersion = 0;
  int Golds = 0;
  bool Evaluate = false;
  int TotalStars = 0;
  int AimAssist = 0;
  int AddBallsEndTime = 0;
  MsgStateMap Achievements;
  MsgStateMap Missions;
  int NowDays = 0;
  std::optional<MsgSevenLogin> SevenLogin;
  int GiftId = 0;
  int GiftEndTime = 0;
  std::vector<int> BallList;
  int BallShape = 0;
  std::optional<MsgVip> Vip;
  std::vector<int> LevelStar;
  int MaxScore = 0;
  int BombCount = 0;
  int MultipleCount = 0;
  int LandmineCount = 0;
  int LastLevel = 0;
  std::optional<MsgNowLevel> LevelInfo;
  int DayAward = 0;
  bool FirstThreeStar = false;
  std::vector<int> GoodsCount;
  int EndlessMaxScore = 0;
  /// The best score ever reached per level, element k for level k+1 (see LevelBests).
  std::vector<int> LevelBestScore;

  void Clear() override;
  int Size() const override;
  int MarshalTo(std::span<std::uint8_t> dAtA, int i) const override;
  int Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) override;

  bool operator==(const MsgPlayer&) const = default;
};
