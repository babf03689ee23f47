#pragma once
// The low-level encoders and decoders of the player record's wire format (varints, zigzag, field
// skipping), shared by every record class. Static and stateless; nothing here logs, the callers
// log the result codes:
//    0  success (skipDefaultField: a non-negative result is the index after the skipped field)
//   -1  a varint did not end within 10 bytes (records: also an end-group tag at field level,
//       a negative length and a length varint that failed)
//   -2  the data ended inside a varint or a field (records: also field number 0 or below, a wrong
//       wire type for a known field, a length that runs past the end)
//   -3  wire type 6 or 7 in a field being skipped
//   -4  negative length in a length-delimited field being skipped
//   -5  a skip asked for at or past the end
#include <cstdint>
#include <span>
#include <string>

class PbFunc {
 public:
  /// Writes v as a varint from offset; returns the index after it. No range check: the caller
  /// sizes the array beforehand.
  static int encodeVarint(std::span<std::uint8_t> data, int offset, std::uint64_t v) {
    while (v > 127) {
      data[offset++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
      v >>= 7;
    }
    data[offset++] = static_cast<std::uint8_t>(v);
    return offset;
  }
  /// The byte count encodeVarint writes for x (1 to 10).
  static int encodeVarintSize(std::uint64_t x) {
    int n = 1;
    while (x > 127) {
      ++n;
      x >>= 7;
    }
    return n;
  }
  static std::uint32_t EncodeZigZag32(int n);
  static int DecodeZigZag32(std::uint32_t n);

  /// Reads one varint at iNdEx (advanced past every byte consumed) and ORs it into Val, keeping
  /// as many low bits as Val holds: 0, -1 after ten bytes that all continue, -2 at the end l.
  static int decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::uint64_t& Val, int l);
  static int decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, int& Val, int l);
  static int decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::uint32_t& Val, int l);
  static int decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::int64_t& Val, int l);
  /// As above, but the 10-byte limit is checked before the end of data, and the value is stored
  /// into Val only on success, overwriting it.
  static int decodeVarVal(std::span<const std::uint8_t> dAtA, int& iNdEx, std::uint16_t& Val, int l);

  /// Skips the whole field whose tag starts at iNdEx; returns the index after it or a negative
  /// code. For fixed-size and length-delimited fields the index is not compared with endpos.
  static int skipDefaultField(std::span<const std::uint8_t> dAtA, int iNdEx, int endpos);

  /// The text of count bytes from start; each ill-formed UTF-8 sequence becomes U+FFFD, so the
  /// result is always valid UTF-8.
  static std::string decodeUtf8(std::span<const std::uint8_t> dAtA, int start, int count);
  /// Clamps a record's end index to the array, so a reader never looks past the bytes it has.
  static int clampEnd(std::span<const std::uint8_t> dAtA, int l);

  // Field-level conventions shared by the record classes. A tag is field number << 3 | wire type
  // and is written as a varint (one byte up to field 15, two from field 16 on).

  static constexpr std::uint32_t tag(int fieldNum, int wireType) {
    return static_cast<std::uint32_t>(fieldNum) << 3 | static_cast<std::uint32_t>(wireType);
  }

  /// Bytes of an int field: nothing for 0, else the tag and the sign-extended varint.
  static int sizeInt(std::uint32_t tag, int v);
  /// Writes an int field unless it is 0; returns the index after it.
  static int writeInt(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, int v);
  /// Bytes of a length-delimited field holding length bytes.
  static int sizeDelimited(std::uint32_t tag, int length);
  /// Reads a field tag and splits it: passes on the varint's code, -1 for an end-group tag, -2
  /// for field number 0 or below.
  static int readTag(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int& fieldNum, int& wireType);
  /// Reads an int field: -2 unless wireType is 0; else sets field to 0 and reads the varint into
  /// it (so a cut leaves the bits read so far), passing on the varint's code.
  static int readInt(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, int& field);
  /// Reads a length prefix: -1 when its varint fails or it is negative, -2 when the payload
  /// runs past l.
  static int readLength(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int& length);
  /// Skips a field the record does not define, from its tag at fieldStart: passes on the
  /// skipper's code, -2 when it ends past l; on success iNdEx is the index after it.
  static int skipUnknown(std::span<const std::uint8_t> dAtA, int& iNdEx, int fieldStart, int l);
  /// The whole read of a record of two int fields 1 and 2 (both varints), as MsgState,
  /// MsgSevenLogin and MsgVip are.
  static int unmarshalIntPair(std::span<const std::uint8_t> dAtA, int iNdEx, int l, int& first, int& second);
};
