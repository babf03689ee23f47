// Feeds one input to the reader of the LZMA-Alone container of the packed level maps: it must
// neither crash, leak nor hang on any bytes, never give more than its limit, and a text it gives
// must have the size the header declares when the header declares one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/PackedMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A small limit keeps each run short; the game's own limit is the same code with a larger value.
  constexpr uint64_t kLimit = 1u << 20;
  const std::vector<uint8_t> packed(data, data + size);
  std::string error;
  std::optional<std::string> text = PackedMap::Unpack(packed, &error, kLimit);
  if (!text) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (text->size() > kLimit || size < 13) std::abort();
  uint64_t declared = 0;
  for (int i = 0; i < 8; ++i) declared |= uint64_t(data[5 + i]) << (8 * i);
  if (declared != UINT64_MAX && declared != text->size()) std::abort();
  return 0;
}
