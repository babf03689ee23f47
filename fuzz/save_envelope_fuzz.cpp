// Feeds one input to the save-file reader as the record load does: the envelope, then the record
// inside it. Neither may crash, leak or read past the input; an envelope that is accepted must be
// exactly what SaveEnvelope::Write makes of the record it yields.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "data/MsgPlayer.h"
#include "data/SaveEnvelope.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const auto read = SaveEnvelope::Read(file);
  if (!read.ok()) {
    if (!read.record.empty()) std::abort();
    return 0;
  }
  const std::vector<std::uint8_t> rewritten = SaveEnvelope::Write(read.record);
  if (!std::equal(rewritten.begin(), rewritten.end(), file.begin(), file.end())) std::abort();

  MsgPlayer record;
  const int code = record.Unmarshal(read.record, 0, static_cast<int>(read.record.size()));
  if (code > 0 || code < -5) std::abort();
  return 0;
}
