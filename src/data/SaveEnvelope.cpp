/*
 * Wraps record bytes in a fixed header with a patched-in length and a closing marker byte, and
 * unwraps them again. Read checks the total size, the header, the length and the marker in that
 * order; it copies the record out only when all of them hold, and otherwise returns the reason in
 * error.
 */
#include "data/SaveEnvelope.h"

#include <algorithm>
#include <array>

namespace {

// Stream header (record 00: root object 1, no headers, version 1.0), then the array record
// (0F: object 1, a length, primitive type 02 = byte). The length sits at kLengthOffset.
constexpr std::array<std::uint8_t, SaveEnvelope::HeaderSize> kHeader = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x0F, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02};
constexpr std::size_t kLengthOffset = 22;
constexpr std::uint8_t kMessageEnd = 0x0B;

// Stores the low byte first whatever the host's byte order: 300 becomes 2C 01 00 00.
void PutInt32(std::uint8_t* at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) at[k] = static_cast<std::uint8_t>(u >> (8 * k));
}

std::int32_t GetInt32(const std::uint8_t* at) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(at[k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

}  // namespace

std::vector<std::uint8_t> SaveEnvelope::Write(std::span<const std::uint8_t> record) {
  std::vector<std::uint8_t> file(Overhead + record.size());
  std::copy(kHeader.begin(), kHeader.end(), file.begin());
  PutInt32(file.data() + kLengthOffset, static_cast<std::int32_t>(record.size()));
  std::copy(record.begin(), record.end(), file.begin() + HeaderSize);
  file.back() = kMessageEnd;
  return file;
}

SaveEnvelope::ReadResult SaveEnvelope::Read(std::span<const std::uint8_t> file) {
  ReadResult result;
  // This must come first: the header loop indexes the file without further checks, and the
  // subtraction of Overhead below would wrap on a shorter one.
  if (file.size() < Overhead) {
    result.error = "file of " + std::to_string(file.size()) + " bytes is shorter than the " +
                   std::to_string(Overhead) + "-byte envelope";
    return result;
  }
  for (std::size_t k = 0; k < HeaderSize; ++k) {
    // The four length bytes vary from file to file, so they are left out of the comparison and
    // checked separately.
    const bool isLength = k >= kLengthOffset && k < kLengthOffset + 4;
    if (!isLength && file[k] != kHeader[k]) {
      result.error = "envelope header differs at byte " + std::to_string(k);
      return result;
    }
  }
  const std::int32_t length = GetInt32(file.data() + kLengthOffset);
  // Requiring an exact match refuses cut files as well as files with extra bytes at the end.
  if (length < 0 || static_cast<std::size_t>(length) != file.size() - Overhead) {
    result.error = "envelope names " + std::to_string(length) + " record bytes but the file holds " +
                   std::to_string(file.size() - Overhead);
    return result;
  }
  if (file.back() != kMessageEnd) {
    result.error = "envelope end marker missing";
    return result;
  }
  result.record.assign(file.begin() + HeaderSize, file.end() - 1);
  return result;
}
