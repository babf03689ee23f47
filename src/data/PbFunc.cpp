#include "data/PbFunc.h"

#include <climits>

namespace {

constexpr int kMaxVarintBytes = 10;

// The shared varint reader: ORs each 7-bit group into Val, truncated to the width of T.
template <typename T>
int DecodeOring(std::span<const std::uint8_t> dAtA, int& iNdEx, T& Val, int l) {
  for (int shift = 0; shift < 7 * kMaxVarintBytes; shift += 7) {
    if (iNdEx >= l) return -2;
    const std::uint8_t b = dAtA[iNdEx++];
    Val |= static_cast<T>(static_cast<std::uint64_t>(b & 0x7F) << shift);
    if (b < 0x80) return 0;
  }
  return -1;
}

// Index arithmetic of the skipper runs in 64 bits; an index that no array can reach reads as
// data that ended inside the field.
int IndexAfter(int start, std::int64_t count) {
  const std::int64_t end = static_cast<std::int64_t>(start) + count;
  return end > INT_MAX ? -2 : static_cast<int>(end);
}

// Skips one varint from iNdEx; returns the index after it or -1 / -2.
int SkipVarint(std::span<const std::uint8_t> dAtA, int iNdEx, int endpos) {
  std::uint64_t ignored = 0;
  const int r = DecodeOring(dAtA, iNdEx, ignored, endpos);
  return r < 0 ? r : iNdEx;
}

// Skips the payload of a field of the given wire type that starts at p (the index after its
// tag). Start groups are not handled here: the caller tracks their nesting.
int SkipPayload(std::span<const std::uint8_t> dAtA, int p, int wireType, int endpos) {
  switch (wireType) {
    case 0: return SkipVarint(dAtA, p, endpos);
    case 1: return IndexAfter(p, 8);
    case 2: {
      int length = 0;
      const int r = DecodeOring(dAtA, p, length, endpos);
      if (r < 0) return r;
      if (length < 0) return -4;
      return IndexAfter(p, length);
    }
    case 4: return p;
    case 5: return IndexAfter(p, 4);
    default: return -3;
  }
}

// Appends code point cp as UTF-8.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::uint32_t PbFunc::EncodeZigZag32(int n) {
  return (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31);
}

int PbFunc::DecodeZigZag32(std::uint32_t n) { return static_cast<int>((n >> 1) ^ (0u - (n & 1u))); }

int PbFunc::decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::uint64_t& Val, int l) {
  return DecodeOring(dAtA, iNdEx, Val, l);
}

int PbFunc::decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, int& Val, int l) {
  // Accumulate unsigned so the low 32 bits wrap instead of overflowing a signed int.
  auto bits = static_cast<std::uint32_t>(Val);
  const int r = DecodeOring(dAtA, iNdEx, bits, l);
  Val = static_cast<int>(bits);
  return r;
}

int PbFunc::decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::uint32_t& Val, int l) {
  return DecodeOring(dAtA, iNdEx, Val, l);
}

int PbFunc::decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::int64_t& Val, int l) {
  auto bits = static_cast<std::uint64_t>(Val);
  const int r = DecodeOring(dAtA, iNdEx, bits, l);
  Val = static_cast<std::int64_t>(bits);
  return r;
}

int PbFunc::decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::uint16_t& Val, int l) {
  std::uint16_t local = 0;
  for (int shift = 0;; shift += 7) {
    if (shift >= 7 * kMaxVarintBytes) return -1;
    if (iNdEx >= l) return -2;
    const std::uint8_t b = dAtA[iNdEx++];
    local |= static_cast<std::uint16_t>(static_cast<std::uint64_t>(b & 0x7F) << shift);
    if (b < 0x80) break;
  }
  Val = local;
  return 0;
}

int PbFunc::skipDefaultField(std::span<const std::uint8_t> dAtA, int iNdEx, int endpos) {
  if (iNdEx >= endpos) return -5;
  // A start group nests until its end-group tag; the depth is counted instead of recursing so
  // that hostile data cannot exhaust the stack.
  int depth = 0;
  int index = iNdEx;
  do {
    std::uint64_t tag = 0;
    const int r = DecodeOring(dAtA, index, tag, endpos);
    if (r < 0) return r;
    const int wireType = static_cast<int>(tag & 7);
    if (wireType == 3) {
      ++depth;
      continue;
    }
    if (wireType == 4 && depth > 0) {
      --depth;
      continue;
    }
    index = SkipPayload(dAtA, index, wireType, endpos);
    if (index < 0) return index;
  } while (depth > 0);
  return index;
}

std::string PbFunc::decodeUtf8(std::span<const std::uint8_t> dAtA, int start, int count) {
  std::string out;
  out.reserve(static_cast<std::size_t>(count));
  const int end = start + count;
  int i = start;
  while (i < end) {
    const std::uint8_t b = dAtA[i];
    if (b < 0x80) {
      int run = i + 1;
      while (run < end && dAtA[run] < 0x80) ++run;
      out.append(reinterpret_cast<const char*>(dAtA.data() + i), static_cast<std::size_t>(run - i));
      i = run;
      continue;
    }
    // Length and the allowed range of the second byte, which rules out overlong forms,
    // surrogates and code points above U+10FFFF.
    int length = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      cp = b & 0x0F;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      cp = b & 0x07;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    }
    // The maximal well-formed prefix of a broken sequence is replaced as one unit.
    int k = 1;
    for (; length > 0 && k < length && i + k < end; ++k) {
      const std::uint8_t c = dAtA[i + k];
      if (c < lo || c > hi) break;
      cp = (cp << 6) | (c & 0x3F);
      lo = 0x80;
      hi = 0xBF;
    }
    if (length > 0 && k == length) {
      AppendUtf8(out, cp);
    } else {
      AppendUtf8(out, U'\uFFFD');
    }
    i += k;
  }
  return out;
}

int PbFunc::clampEnd(std::span<const std::uint8_t> dAtA, int l) {
  const auto size = static_cast<std::int64_t>(dAtA.size());
  return l > size ? static_cast<int>(size) : l;
}

int PbFunc::sizeInt(std::uint32_t tag, int v) {
  if (v == 0) return 0;
  return encodeVarintSize(tag) + encodeVarintSize(static_cast<std::uint64_t>(std::int64_t{v}));
}

int PbFunc::writeInt(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, int v) {
  if (v == 0) return i;
  i = encodeVarint(dAtA, i, tag);
  return encodeVarint(dAtA, i, static_cast<std::uint64_t>(std::int64_t{v}));
}

int PbFunc::sizeDelimited(std::uint32_t tag, int length) {
  return encodeVarintSize(tag) + encodeVarintSize(static_cast<std::uint64_t>(length)) + length;
}

int PbFunc::readTag(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int& fieldNum, int& wireType) {
  std::uint64_t wire = 0;
  const int r = decodeVarVal(dAtA, iNdEx, wire, l);
  if (r < 0) return r;
  fieldNum = static_cast<int>(wire >> 3);
  wireType = static_cast<int>(wire & 7);
  if (wireType == 4) return -1;
  if (fieldNum <= 0) return -2;
  return 0;
}

int PbFunc::readInt(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, int& field) {
  if (wireType != 0) return -2;
  field = 0;
  return decodeVarVal(dAtA, iNdEx, field, l);
}

int PbFunc::readLength(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int& length) {
  length = 0;
  if (decodeVarVal(dAtA, iNdEx, length, l) < 0) return -1;
  if (length < 0) return -1;
  if (length > l - iNdEx) return -2;
  return 0;
}

int PbFunc::skipUnknown(std::span<const std::uint8_t> dAtA, int& iNdEx, int fieldStart, int l) {
  const int next = skipDefaultField(dAtA, fieldStart, l);
  if (next < 0) return next;
  if (next > l) return -2;
  iNdEx = next;
  return 0;
}

int PbFunc::unmarshalIntPair(std::span<const std::uint8_t> dAtA, int iNdEx, int l, int& first, int& second) {
  l = clampEnd(dAtA, l);
  while (iNdEx < l) {
    const int fieldStart = iNdEx;
    int fieldNum = 0;
    int wireType = 0;
    int r = readTag(dAtA, iNdEx, l, fieldNum, wireType);
    if (r < 0) return r;
    if (fieldNum == 1 || fieldNum == 2) {
      r = readInt(dAtA, iNdEx, l, wireType, fieldNum == 1 ? first : second);
    } else {
      r = skipUnknown(dAtA, iNdEx, fieldStart, l);
    }
    if (r < 0) return r;
  }
  return iNdEx > l ? -2 : 0;
}
