#pragma once
// Consecutive-day login bookkeeping of the player record: the current run of days and the days
// rewarded. Owned by MsgPlayer; rolled over by the record load once a day.
#include "data/PbObj.h"

class MsgSevenLogin : public PbObj {
 public:
  int LastDays = 0;
  int RewardDays = 0;

  void Clear() override;
  int Size() const override;
  int MarshalTo(std::span<std::uint8_t> dAtA, int i) const override;
  int Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) override;

  bool operator==(const MsgSevenLogin&) const = default;
};
