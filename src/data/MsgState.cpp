/*
 * Encodes and decodes a pair of int fields through PbFunc, leaving out zeros; for example, Nums
 * 300 and Award 1 become the five bytes 08 AC 02 10 01.
 */
#include "data/MsgState.h"

#include "data/PbFunc.h"

namespace {
constexpr std::uint32_t kTagNums = PbFunc::tag(1, 0);
constexpr std::uint32_t kTagAward = PbFunc::tag(2, 0);
}  // namespace

void MsgState::Clear() {}

int MsgState::Size() const { return PbFunc::sizeInt(kTagNums, Nums) + PbFunc::sizeInt(kTagAward, Award); }

int MsgState::MarshalTo(std::span<std::uint8_t> dAtA, int i) const {
  i = PbFunc::writeInt(dAtA, i, kTagNums, Nums);
  return PbFunc::writeInt(dAtA, i, kTagAward, Award);
}

// A field missing from the bytes leaves its member unchanged, so read into a fresh object to get
// back what was written.
int MsgState::Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) {
  return PbFunc::unmarshalIntPair(dAtA, iNdEx, l, Nums, Award);
}
