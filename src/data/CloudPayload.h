#pragma once
// The cloud copy's bytes: the encoded record as one zlib stream (RFC 1950) at zlib's default
// level. Stateless; used by GameData for the cloud copy and by quellzor-save for --zlib.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CloudPayload {
 public:
  /// A real record is a few hundred bytes; a stream that inflates beyond this is refused.
  static constexpr std::size_t MaxRecordBytes = 4u << 20;

  static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> record);
  /// The record inside one whole zlib stream; nullopt with error set when the bytes are not
  /// exactly one stream or inflate beyond MaxRecordBytes.
  static std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> payload,
                                                             std::string& error);
};
