#pragma once
// The fixed wrapper around the encoded player record in the save file: a 27-byte header naming a
// single byte array of n bytes, the n record bytes, and a 1-byte end marker (28 + n bytes in all).
// Stateless; used by GameData for every load and save and by the quellzor-save tool.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SaveEnvelope {
 public:
  /// Bytes around the record: the header before it and the end marker after it.
  static constexpr std::size_t HeaderSize = 27;
  static constexpr std::size_t Overhead = HeaderSize + 1;

  struct ReadResult {
    std::vector<std::uint8_t> record;  // the encoded record when error is empty
    std::string error;                 // what is wrong with the file, for the log line
    bool ok() const { return error.empty(); }
  };

  /// The save file's bytes for an encoded record.
  static std::vector<std::uint8_t> Write(std::span<const std::uint8_t> record);
  /// The encoded record inside a save file's bytes. Anything but the exact layout Write produces
  /// (short, wrong header, a length that does not match the file, no end marker) is an error.
  static ReadResult Read(std::span<const std::uint8_t> file);
};
