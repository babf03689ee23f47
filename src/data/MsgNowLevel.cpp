/*
 * Encodes and decodes the level in progress in a protocol-buffers layout. Size and MarshalTo cover
 * the same ten fields and leave out empty strings and zero positions by the same tests, so the
 * byte count agrees with what is written. Unmarshal loops over tags and fills the fields in
 * whatever order they arrive, passing a negative result straight back. Launch coordinates go
 * through ScalePosition on the way out and UnscalePosition on the way in.
 */
#include "data/MsgNowLevel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/PbFunc.h"

namespace {

// The arguments are the field number and the wire type: 0 for a varint, 2 for length-delimited
// bytes, 5 for fixed 32-bit.
constexpr std::uint32_t kTagLevelUnlock = PbFunc::tag(1, 0);
constexpr std::uint32_t kTagHorizontalKey = PbFunc::tag(2, 2);
constexpr std::uint32_t kTagHorizontalValue = PbFunc::tag(3, 2);
constexpr std::uint32_t kTagLevelBall = PbFunc::tag(4, 0);
constexpr std::uint32_t kTagLevelPlaying = PbFunc::tag(5, 0);
constexpr std::uint32_t kTagScore = PbFunc::tag(6, 0);
// The launch point carries the fixed-32 wire type in its tag but a varint payload.
constexpr std::uint32_t kTagPosBallFirstX = PbFunc::tag(7, 5);
constexpr std::uint32_t kTagPosBallFirstY = PbFunc::tag(8, 5);
constexpr std::uint32_t kTagOtherBall = PbFunc::tag(9, 0);
constexpr std::uint32_t kTagGameState = PbFunc::tag(10, 0);

int SizeString(std::uint32_t tag, const std::string& s) {
  return s.empty() ? 0 : PbFunc::sizeDelimited(tag, static_cast<int>(s.size()));
}

// Returns the index after the last byte written, or i unchanged for an empty string; SizeString
// must skip in the same case.
int WriteString(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, const std::string& s) {
  if (s.empty()) return i;
  i = PbFunc::encodeVarint(dAtA, i, tag);
  i = PbFunc::encodeVarint(dAtA, i, s.size());
  std::copy(s.begin(), s.end(), dAtA.begin() + i);
  return i + static_cast<int>(s.size());
}

// A zero position (negative zero included) is left out.
int SizePosition(std::uint32_t tag, float v) {
  // The test is on the coordinate, not on its scaled form: 0.004 is still written, with a stored
  // value of 0.
  if (v == 0.0f) return 0;
  return PbFunc::encodeVarintSize(tag) + PbFunc::encodeVarintSize(MsgNowLevel::ScalePosition(v));
}

int WritePosition(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, float v) {
  if (v == 0.0f) return i;
  i = PbFunc::encodeVarint(dAtA, i, tag);
  return PbFunc::encodeVarint(dAtA, i, MsgNowLevel::ScalePosition(v));
}

int ReadString(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, std::string& field) {
  if (wireType != 2) return -2;
  int length = 0;
  const int r = PbFunc::readLength(dAtA, iNdEx, l, length);
  if (r < 0) return r;
  // The field is assigned, not appended to, so the last of several occurrences wins.
  field = PbFunc::decodeUtf8(dAtA, iNdEx, length);
  iNdEx += length;
  return 0;
}

int ReadPosition(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, float& field) {
  // The tag must say fixed-32 even though a varint is read next, matching what WritePosition
  // produces.
  if (wireType != 5) return -2;
  std::uint32_t stored = 0;
  const int r = PbFunc::decodeVarVal(dAtA, iNdEx, stored, l);
  if (r < 0) return r;
  field = MsgNowLevel::UnscalePosition(stored);
  return 0;
}

}  // namespace

void MsgNowLevel::Clear() {}

// For example 1.5 becomes 150 and is stored as 300, and -1.5 becomes -150 and is stored as 299, so
// small negative numbers stay short as varints.
std::uint32_t MsgNowLevel::ScalePosition(float v) {
  const float scaled = v * 100.0f;
  int n = 0;
  // NaN and out-of-range values are sorted out before the cast, because converting them to int is
  // undefined behaviour.
  if (std::isnan(scaled)) {
    n = 0;
  } else if (scaled >= 2147483648.0f) {
    // INT_MAX has no exact float, so the test is against 2^31, the next float above it.
    n = INT_MAX;
  } else if (scaled <= -2147483648.0f) {
    n = INT_MIN;
  } else {
    n = static_cast<int>(scaled);
  }
  return PbFunc::EncodeZigZag32(n);
}

float MsgNowLevel::UnscalePosition(std::uint32_t stored) {
  return static_cast<float>(PbFunc::DecodeZigZag32(stored)) * 0.01f;
}

// Example: 5 * 0.01f is about 0.049999997, which times 100 gives 4.9999995 and truncates to 4. One
// step up, to the float nearest 0.05, is stored as 5.
float MsgNowLevel::PositionForHundredths(int hundredths) {
  const std::uint32_t stored = PbFunc::EncodeZigZag32(hundredths);
  // Truncation goes toward zero, so a lost hundredth is regained by moving away from zero.
  const float awayFromZero = hundredths < 0 ? -INFINITY : INFINITY;
  float v = UnscalePosition(stored);
  // The cap ends the search even where no nearby float gives the wanted number.
  for (int step = 0; step < 8 && ScalePosition(v) != stored; ++step) {
    v = std::nextafter(v, awayFromZero);
  }
  return v;
}

// A containing record writes this number as the length prefix, so a field added to MarshalTo needs
// its term here too.
int MsgNowLevel::Size() const {
  return PbFunc::sizeInt(kTagLevelUnlock, LevelUnlock) + SizeString(kTagHorizontalKey, HorizontalKey) +
         SizeString(kTagHorizontalValue, HorizontalValue) + PbFunc::sizeInt(kTagLevelBall, LevelBall) +
         PbFunc::sizeInt(kTagLevelPlaying, LevelPlaying) + PbFunc::sizeInt(kTagScore, Score) +
         SizePosition(kTagPosBallFirstX, PosBallFirstX) + SizePosition(kTagPosBallFirstY, PosBallFirstY) +
         PbFunc::sizeInt(kTagOtherBall, OtherBall) + PbFunc::sizeInt(kTagGameState, GameState);
}

int MsgNowLevel::MarshalTo(std::span<std::uint8_t> dAtA, int i) const {
  i = PbFunc::writeInt(dAtA, i, kTagLevelUnlock, LevelUnlock);
  i = WriteString(dAtA, i, kTagHorizontalKey, HorizontalKey);
  i = WriteString(dAtA, i, kTagHorizontalValue, HorizontalValue);
  i = PbFunc::writeInt(dAtA, i, kTagLevelBall, LevelBall);
  i = PbFunc::writeInt(dAtA, i, kTagLevelPlaying, LevelPlaying);
  i = PbFunc::writeInt(dAtA, i, kTagScore, Score);
  i = WritePosition(dAtA, i, kTagPosBallFirstX, PosBallFirstX);
  i = WritePosition(dAtA, i, kTagPosBallFirstY, PosBallFirstY);
  i = PbFunc::writeInt(dAtA, i, kTagOtherBall, OtherBall);
  return PbFunc::writeInt(dAtA, i, kTagGameState, GameState);
}

int MsgNowLevel::Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) {
  // From here on l is an absolute end position in dAtA, not a length.
  l = PbFunc::clampEnd(dAtA, l);
  while (iNdEx < l) {
    const int fieldStart = iNdEx;
    int fieldNum = 0;
    int wireType = 0;
    int r = PbFunc::readTag(dAtA, iNdEx, l, fieldNum, wireType);
    if (r < 0) return r;
    switch (fieldNum) {
      case 1: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, LevelUnlock); break;
      case 2: r = ReadString(dAtA, iNdEx, l, wireType, HorizontalKey); break;
      case 3: r = ReadString(dAtA, iNdEx, l, wireType, HorizontalValue); break;
      case 4: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, LevelBall); break;
      case 5: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, LevelPlaying); break;
      case 6: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, Score); break;
      case 7: r = ReadPosition(dAtA, iNdEx, l, wireType, PosBallFirstX); break;
      case 8: r = ReadPosition(dAtA, iNdEx, l, wireType, PosBallFirstY); break;
      case 9: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, OtherBall); break;
      case 10: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, GameState); break;
      // The field's start is handed over as well, because iNdEx already stands past the tag.
      default: r = PbFunc::skipUnknown(dAtA, iNdEx, fieldStart, l); break;
    }
    if (r < 0) return r;
  }
  // A field may end exactly at l; one that ran past it makes the whole read fail.
  return iNdEx > l ? -2 : 0;
}
