#pragma once
// VIP status of the player record: the last day number on which VIP is active and the day of
// the last daily VIP goods reward. Owned by MsgPlayer.
#include "data/PbObj.h"

class MsgVip : public PbObj {
 public:
  int EndTime = 0;
  int RewardDays = 0;

  void Clear() override;
  int Size() const override;
  int MarshalTo(std::span<std::uint8_t> dAtA, int i) const override;
  int Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) override;

  bool operator==(const MsgVip&) const = default;
};
