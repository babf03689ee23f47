#pragma once
// Level map files of levels 100 and up ship packed in the LZMA-Alone container: 5 bytes of coder
// properties, the uncompressed size as 8 bytes little-endian, then the LZMA stream.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PackedMap {
 public:
  /// Unpacks a map file; nullopt (with the reason in *error) when the bytes are not a valid
  /// LZMA-Alone stream or declare more than maxBytes.
  static std::optional<std::string> Unpack(const std::vector<uint8_t>& packed, std::string* error = nullptr,
                                           uint64_t maxBytes = 64u << 20);
  /// Packs a map file with the real uncompressed size in the header (used by the level tools).
  static std::vector<uint8_t> Pack(const std::string& text);
};
