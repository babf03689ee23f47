// Feeds one input to the settings file reader: no crash or leak on any text, and what it reads
// must come back the same after being written and read again (the store rewrites the file on
// every change, so a lossy round trip would change the player's settings on its own).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto values = engine::SettingsFile::Parse(text, error);
  if (!values) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::string again;
  auto back = engine::SettingsFile::Parse(engine::SettingsFile::Serialize(*values), again);
  if (!back || back->size() != values->size()) std::abort();
  for (const auto& [key, value] : *values) {
    auto it = back->find(key);
    if (it == back->end() || it->second.index() != value.index()) std::abort();
    // A float that is NaN equals nothing; its kind is checked above.
    if (const float* f = std::get_if<float>(&value); f && *f != *f) continue;
    if (it->second != value) std::abort();
  }
  return 0;
}
