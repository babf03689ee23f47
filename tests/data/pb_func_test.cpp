// The wire-format helpers: varint sizes and bytes at the 7-bit boundaries, zigzag, the decoder
// family's limits and end checks, and the field skipper's result codes.
#include "data/PbFunc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/RecordBytes.h"

namespace {

struct VarintCase {
  std::uint64_t value;
  const char* bytes;
};

// Each byte carries 7 bits, so the length grows at 2^7, 2^14 and so on: 16383 is FF 7F and 16384
// is 80 80 01. Nine bytes hold 63 bits, which leaves only bit 63 for the tenth, so a 64-bit value
// never needs an eleventh.
TEST(PbFuncVarint, EncodesAtEveryGroupBoundary) {
  const VarintCase cases[] = {
      {0, "00"},
      {1, "01"},
      {127, "7F"},
      {128, "80 01"},
      {300, "AC 02"},
      {16383, "FF 7F"},
      {16384, "80 80 01"},
      {(1ull << 28) - 1, "FF FF FF 7F"},
      {1ull << 28, "80 80 80 80 01"},
      {0xFFFFFFFFull, "FF FF FF FF 0F"},
      {1ull << 63, "80 80 80 80 80 80 80 80 80 01"},
      {std::numeric_limits<std::uint64_t>::max(), "FF FF FF FF FF FF FF FF FF 01"},
  };
  for (const auto& c : cases) {
    const Bytes expected = Hex(c.bytes);
    // Writing starts at 1, so byte 0 is a guard, and 12 bytes leave room for the longest encoding
    // of ten. The CC filler makes a stray write visible.
    Bytes out(12, 0xCC);
    const int end = PbFunc::encodeVarint(out, 1, c.value);
    EXPECT_EQ(end, 1 + static_cast<int>(expected.size())) << c.value;
    EXPECT_EQ(Bytes(out.begin() + 1, out.begin() + end), expected) << c.value;
    EXPECT_EQ(out[0], 0xCC) << "wrote before the offset";
    EXPECT_EQ(PbFunc::encodeVarintSize(c.value), static_cast<int>(expected.size())) << c.value;

    // The target has to start at 0 because the decoder ORs its bits in. The index is moved forward
    // by the call and ends just after the varint.
    std::uint64_t back = 0;
    int index = 0;
    EXPECT_EQ(PbFunc::decodeVarVal(expected, index, back, static_cast<int>(expected.size())), 0);
    EXPECT_EQ(back, c.value);
    EXPECT_EQ(index, static_cast<int>(expected.size()));
  }
}

TEST(PbFuncVarint, NegativeIntTakesTenBytesAndComesBack) {
  const Bytes minusOne = Hex("FF FF FF FF FF FF FF FF FF 01");
  Bytes out(10);
  // Widening through int64 fills the upper 32 bits with the sign, which gives ten bytes. Going
  // through an unsigned 32-bit value instead would give five.
  EXPECT_EQ(PbFunc::encodeVarint(out, 0, static_cast<std::uint64_t>(std::int64_t{-1})), 10);
  EXPECT_EQ(out, minusOne);

  const struct {
    int value;
  } ints[] = {{-1}, {std::numeric_limits<int>::min()}, {std::numeric_limits<int>::max()}, {-300}};
  for (const auto& c : ints) {
    Bytes buf(10);
    const int n = PbFunc::encodeVarint(buf, 0, static_cast<std::uint64_t>(std::int64_t{c.value}));
    int back = 0;
    int index = 0;
    EXPECT_EQ(PbFunc::decodeVarVal(buf, index, back, n), 0);
    EXPECT_EQ(back, c.value);
    EXPECT_EQ(n, c.value < 0 ? 10 : PbFunc::encodeVarintSize(static_cast<std::uint64_t>(c.value)));
  }
}

// The last byte, 10, adds 16 shifted left by 28, which is 2^32. That bit lies just above a 32-bit
// target and is dropped there without an error code.
TEST(PbFuncVarint, IntTargetKeepsTheLow32Bits) {
  // 2^32 + 5 as a varint: the int member keeps 5, the 64-bit members the whole value.
  const Bytes bytes = Hex("85 80 80 80 10");
  int asInt = 0;
  std::int64_t asLong = 0;
  std::uint32_t asUnsigned = 0;
  int i1 = 0, i2 = 0, i3 = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(bytes, i1, asInt, 5), 0);
  EXPECT_EQ(PbFunc::decodeVarVal(bytes, i2, asLong, 5), 0);
  EXPECT_EQ(PbFunc::decodeVarVal(bytes, i3, asUnsigned, 5), 0);
  EXPECT_EQ(asInt, 5);
  EXPECT_EQ(asUnsigned, 5u);
  EXPECT_EQ(asLong, (std::int64_t{1} << 32) + 5);
}

TEST(PbFuncVarint, DecodeStopsAtTheEndAndAfterTenBytes) {
  const Bytes cut = Hex("80");
  std::uint64_t v = 0;
  int index = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(cut, index, v, 1), -2);
  // The index has moved past the byte that was read even though the call failed, so it does not
  // point at the start of the varint any more.
  EXPECT_EQ(index, 1);

  const Bytes eleven(11, 0x80);
  v = 0;
  index = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(eleven, index, v, 11), -1);
  EXPECT_EQ(index, 10) << "an 11th byte is never read";

  // The end index, not the array size, bounds the read.
  const Bytes twoBytes = Hex("AC 02");
  v = 0;
  index = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(twoBytes, index, v, 1), -2);
  EXPECT_EQ(index, 1);
}

// 0x10 with 0x01 ORed in gives 0x11. A caller that wants the plain value must clear the target
// before the call.
TEST(PbFuncVarint, DecodeOrsIntoTheTarget) {
  const Bytes one = Hex("01");
  int v = 0x10;
  int index = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(one, index, v, 1), 0);
  EXPECT_EQ(v, 0x11);
}

TEST(PbFuncVarint, SixteenBitMemberOverwritesAndStoresOnlyOnSuccess) {
  const Bytes bytes = Hex("AC 02");
  // The starting bit shows the difference from the int version: ORing 300 into 0x4000 would give
  // 0x412C, while this overload must leave exactly 300.
  std::uint16_t v = 0x4000;
  int index = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(bytes, index, v, 2), 0);
  EXPECT_EQ(v, 300);

  v = 7;
  index = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(bytes, index, v, 1), -2);
  EXPECT_EQ(v, 7) << "a failed read leaves the target alone";

  const Bytes eleven(11, 0xFF);
  index = 0;
  EXPECT_EQ(PbFunc::decodeVarVal(eleven, index, v, 11), -1);
  EXPECT_EQ(index, 10);
}

// n maps to 2n from zero up and to -2n - 1 below zero, so small numbers of either sign stay short
// as varints. 123 gives 246 and -2 gives 3; the two int limits take the two highest unsigned
// values.
TEST(PbFuncZigZag, MapsSignsOntoOddAndEven) {
  const struct {
    int n;
    std::uint32_t z;
  } cases[] = {{0, 0},
               {-1, 1},
               {1, 2},
               {-2, 3},
               {2, 4},
               {123, 246},
               {std::numeric_limits<int>::max(), 0xFFFFFFFEu},
               {std::numeric_limits<int>::min(), 0xFFFFFFFFu}};
  for (const auto& c : cases) {
    EXPECT_EQ(PbFunc::EncodeZigZag32(c.n), c.z) << c.n;
    EXPECT_EQ(PbFunc::DecodeZigZag32(c.z), c.n) << c.z;
  }
}

// Start is the index of the field's tag. A positive expected value is the index just after the
// field, counted from the start of the array and not from start: the offset case begins at 1 and
// gives 3.
struct SkipCase {
  const char* name;
  const char* bytes;
  int start;
  int end;  // -1: the whole array
  int expected;
};

// The skipper does not compare a fixed or delimited field with the end. 0A 05 61 gives 7, which is
// 2 + 5, from an array of 3 bytes, so the caller must check the result against its own end. Cut
// varints do give -2, and a start at or past the end gives -5. A group runs to its matching end
// tag and passes on the error of a bad field inside it.
TEST(PbFuncSkip, ResultPerWireType) {
  const SkipCase cases[] = {
      {"varint", "08 AC 02 FF", 0, -1, 3},
      {"varint cut", "08 AC", 0, -1, -2},
      {"varint too long", "08 80 80 80 80 80 80 80 80 80 80 01", 0, -1, -1},
      {"tag cut", "80", 0, -1, -2},
      {"tag too long", "80 80 80 80 80 80 80 80 80 80 00", 0, -1, -1},
      {"fixed64", "09 01 02 03 04 05 06 07 08", 0, -1, 9},
      {"fixed64 past the end", "09 01", 0, -1, 9},
      {"delimited", "0A 03 61 62 63 99", 0, -1, 5},
      {"delimited past the end", "0A 05 61", 0, -1, 7},
      {"delimited negative length", "0A FF FF FF FF 0F", 0, -1, -4},
      {"delimited length cut", "0A 80", 0, -1, -2},
      {"group", "0B 08 01 0C 99", 0, -1, 4},
      {"nested groups", "0B 13 08 01 14 10 02 0C", 0, -1, 8},
      {"group never ends", "0B 08 01", 0, -1, -2},
      {"group with a bad field", "0B 0E 0C", 0, -1, -3},
      {"end group alone", "0C 99", 0, -1, 1},
      {"fixed32", "0D 01 02 03 04", 0, -1, 5},
      {"fixed32 at the very end", "0D", 0, -1, 5},
      {"wire type 6", "0E", 0, -1, -3},
      {"wire type 7", "0F", 0, -1, -3},
      {"at the end", "08 01", 2, -1, -5},
      {"past the end", "08 01", 1, 1, -5},
      {"from an offset", "99 08 05", 1, -1, 3},
  };
  for (const auto& c : cases) {
    const Bytes bytes = Hex(c.bytes);
    const int end = c.end < 0 ? static_cast<int>(bytes.size()) : c.end;
    EXPECT_EQ(PbFunc::skipDefaultField(bytes, c.start, end), c.expected) << c.name;
  }
}

TEST(PbFuncSkip, DeeplyNestedGroupsDoNotExhaustTheStack) {
  // About a million groups are opened and then closed. A skipper that called itself for each level
  // would need that many stack frames, so the depth has to be tracked another way.
  const int depth = 1 << 20;
  Bytes bytes(depth, 0x0B);
  bytes.insert(bytes.end(), depth, 0x0C);
  EXPECT_EQ(PbFunc::skipDefaultField(bytes, 0, static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
  // Without the last end tag the outermost group stays open, and the data runs out with -2.
  bytes.pop_back();
  EXPECT_EQ(PbFunc::skipDefaultField(bytes, 0, static_cast<int>(bytes.size())), -2);
}

// Each broken unit becomes one U+FFFD, the bytes EF BF BD. E4 B8 before 61 is the valid start of a
// character and counts as one unit. C0 cannot start a character, and ED cannot be followed by A0,
// so in those cases the bytes are replaced one by one.
TEST(PbFuncUtf8, KeepsValidTextAndReplacesEachBrokenSequence) {
  const struct {
    const char* name;
    const char* bytes;
    // Some literals are split in two because a hex escape takes in all hex digits after it: \xBD
    // followed directly by a or b would be read as one longer escape.
    std::string text;
  } cases[] = {
      {"ascii", "61 62", "ab"},
      {"two, three and four bytes", "C3 A9 E4 B8 AD F0 9F 8E B1", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xB1"},
      {"lone continuation", "61 80 62",
       "a\xEF\xBF\xBD"
       "b"},
      {"cut sequence as one unit", "E4 B8 61",
       "\xEF\xBF\xBD"
       "a"},
      {"cut at the end", "F0 9F 8E", "\xEF\xBF\xBD"},
      {"overlong", "C0 AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "ED A0 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"above U+10FFFF", "F4 90 80 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    const Bytes bytes = Hex(c.bytes);
    EXPECT_EQ(PbFunc::decodeUtf8(bytes, 0, static_cast<int>(bytes.size())), c.text) << c.name;
  }
}

}  // namespace
