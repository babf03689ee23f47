/*
 * Encodes and decodes two int fields with the shared PbFunc helpers, in the same order for sizing
 * and writing.
 */
#include "data/MsgVip.h"

#include "data/PbFunc.h"

namespace {
constexpr std::uint32_t kTagEndTime = PbFunc::tag(1, 0);
constexpr std::uint32_t kTagRewardDays = PbFunc::tag(2, 0);
}  // namespace

void MsgVip::Clear() {}

// Negative values are sign-extended to 64 bits: EndTime -1 alone takes 11 bytes, one for the tag
// and ten for the value.
int MsgVip::Size() const {
  return PbFunc::sizeInt(kTagEndTime, EndTime) + PbFunc::sizeInt(kTagRewardDays, RewardDays);
}

int MsgVip::MarshalTo(std::span<std::uint8_t> dAtA, int i) const {
  i = PbFunc::writeInt(dAtA, i, kTagEndTime, EndTime);
  return PbFunc::writeInt(dAtA, i, kTagRewardDays, RewardDays);
}

int MsgVip::Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) {
  return PbFunc::unmarshalIntPair(dAtA, iNdEx, l, EndTime, RewardDays);
}
