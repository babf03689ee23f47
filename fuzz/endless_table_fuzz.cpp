// Feeds one input to the endless floor table reader: no crash or leak on any text, every floor it
// keeps has its eight maps, and each map's running sums never go down (a draw walks them in order).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/EndlessModeConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const EndlessModeConfig& floor : EndlessModeConfig::ReadTable(text)) {
    const auto maps = floor.Maps();
    if (maps.size() != EndlessModeConfig::kPieceCount) std::abort();
    for (const WeightMap* map : maps) {
      long long previous = 0;
      bool first = true;
      for (const auto& [key, upTo] : *map) {
        if (!first && upTo < previous) std::abort();
        previous = upTo;
        first = false;
        if (map->find(key) == map->end()) std::abort();
      }
    }
  }
  return 0;
}
