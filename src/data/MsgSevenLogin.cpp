/*
 * Encodes and decodes a record of two int fields, numbered 1 and 2; Size and MarshalTo must cover
 * the same tags and members, because the array is sized before it is written without a range
 * check.
 */
#include "data/MsgSevenLogin.h"

#include "data/PbFunc.h"

namespace {
constexpr std::uint32_t kTagLastDays = PbFunc::tag(1, 0);
constexpr std::uint32_t kTagRewardDays = PbFunc::tag(2, 0);
}  // namespace

void MsgSevenLogin::Clear() {}

// A zero field takes no bytes: LastDays 5 with RewardDays 0 gives 2, one tag byte and one value
// byte.
int MsgSevenLogin::Size() const {
  return PbFunc::sizeInt(kTagLastDays, LastDays) + PbFunc::sizeInt(kTagRewardDays, RewardDays);
}

int MsgSevenLogin::MarshalTo(std::span<std::uint8_t> dAtA, int i) const {
  i = PbFunc::writeInt(dAtA, i, kTagLastDays, LastDays);
  return PbFunc::writeInt(dAtA, i, kTagRewardDays, RewardDays);
}

int MsgSevenLogin::Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) {
  return PbFunc::unmarshalIntPair(dAtA, iNdEx, l, LastDays, RewardDays);
}
