// The save file's fixed envelope around the record: its exact bytes, and every way a damaged
// file is refused instead of yielding a record.
#include "data/SaveEnvelope.h"

#include <gtest/gtest.h>

#include "data/RecordBytes.h"

namespace {

// The tests below use fixed offsets into this layout: 27 bytes stand before the record and one,
// 0B, after it. The record's length is the four bytes at offset 22, zero here.
const char* kEmptyEnvelope = "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0F 01 00 00 00 00 00 00 00 02 0B";

TEST(SaveEnvelope, EmptyRecordIsTheTwentyEightByteEnvelope) {
  EXPECT_EQ(ToHex(SaveEnvelope::Write({})), kEmptyEnvelope);
  const auto read = SaveEnvelope::Read(Hex(kEmptyEnvelope));
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_TRUE(read.record.empty());
}

TEST(SaveEnvelope, RecordSitsBetweenHeaderAndEndMarker) {
  const Bytes record = Hex("10 AC 02 18 01");
  const Bytes file = SaveEnvelope::Write(record);
  ASSERT_EQ(file.size(), 28u + record.size());
  // For a five-byte record the length field reads 05 00 00 00; the byte at 26 is the last one
  // before the record.
  EXPECT_EQ(ToHex(Bytes(file.begin() + 17, file.begin() + 27)), "0F 01 00 00 00 05 00 00 00 02");
  EXPECT_EQ(Bytes(file.begin() + 27, file.end() - 1), record);
  EXPECT_EQ(file.back(), 0x0B);

  const auto read = SaveEnvelope::Read(file);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.record, record);
}

TEST(SaveEnvelope, LengthIsLittleEndianAcrossAllFourBytes) {
  // 0x010203 is 66051 bytes. Its low three bytes all differ, so a swapped or dropped byte in the
  // length shows up.
  const Bytes record(0x010203, 0x55);
  const Bytes file = SaveEnvelope::Write(record);
  EXPECT_EQ(ToHex(Bytes(file.begin() + 22, file.begin() + 26)), "03 02 01 00");
  EXPECT_EQ(SaveEnvelope::Read(file).record, record);
}

TEST(SaveEnvelope, EveryCutIsRefused) {
  const Bytes file = SaveEnvelope::Write(Hex("10 AC 02"));
  // The loop starts with an empty file and stops one byte short of the full size, because the
  // uncut file is valid.
  for (std::size_t cut = 0; cut < file.size(); ++cut) {
    const auto read = SaveEnvelope::Read(Bytes(file.begin(), file.begin() + cut));
    EXPECT_FALSE(read.ok()) << "cut at " << cut;
    EXPECT_TRUE(read.record.empty());
  }
}

TEST(SaveEnvelope, EveryChangedEnvelopeByteIsRefused) {
  const Bytes file = SaveEnvelope::Write(Hex("10 AC 02"));
  const std::size_t recordStart = 27, recordEnd = 30;
  for (std::size_t k = 0; k < file.size(); ++k) {
    // Changed record bytes are skipped: the envelope carries whatever bytes it is given, so they
    // would just be another three-byte record.
    if (k >= recordStart && k < recordEnd) continue;
    // XOR with a non-zero mask always alters the byte: the low bit, the high bit, then all eight.
    // The length byte 03 becomes 02, 83 and FC.
    for (const std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      Bytes garbled = file;
      garbled[k] ^= flip;
      EXPECT_FALSE(SaveEnvelope::Read(garbled).ok()) << "byte " << k << " ^ " << int{flip};
    }
  }
}

TEST(SaveEnvelope, LengthMustMatchTheFile) {
  const struct {
    const char* name;
    const char* length;
  } cases[] = {{"longer", "04 00 00 00"}, {"shorter", "02 00 00 00"}, {"negative", "FF FF FF FF"}};
  for (const auto& c : cases) {
    Bytes file = SaveEnvelope::Write(Hex("10 AC 02"));
    const Bytes length = Hex(c.length);
    std::copy(length.begin(), length.end(), file.begin() + 22);
    const auto read = SaveEnvelope::Read(file);
    EXPECT_FALSE(read.ok()) << c.name;
    // Checking the message shows that the length was what got refused, not some other part of the
    // envelope.
    EXPECT_NE(read.error.find("record bytes"), std::string::npos) << read.error;
  }
  Bytes trailing = SaveEnvelope::Write(Hex("10 AC 02"));
  // The extra byte repeats the end marker, so the file still ends in 0B and a look at the last
  // byte alone would accept it.
  trailing.push_back(0x0B);
  EXPECT_FALSE(SaveEnvelope::Read(trailing).ok()) << "a byte after the end marker";
}

}  // namespace
