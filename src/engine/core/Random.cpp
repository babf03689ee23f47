#include "engine/core/Random.h"

#include <random>

#include "engine/core/CoreContext.h"

namespace engine {

namespace {

// Game data code may draw numbers without an engine (tools, unit tests); it gets its own stream.
std::mt19937_64& Generator() {
  static std::mt19937_64 detached(0);
  CoreContext* context = CoreContext::TryGet();
  return context ? context->random : detached;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

// The mappings below are written out rather than taken from <random>'s distributions, whose
// results differ between standard libraries: a seed must replay the same game everywhere.
float Random::value() {
  constexpr uint64_t kSteps = (uint64_t{1} << 24) - 1;
  return static_cast<float>(Generator()() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Generator()() % span));
}

}  // namespace engine
