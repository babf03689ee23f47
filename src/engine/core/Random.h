#pragma once
// The game's one seedable random source, so that a seeded headless run is reproducible.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  /// Uniform float in [min, max].
  static float Range(float min, float max);
  /// Uniform int in [min, max) like the engine the rules were written for (max exclusive).
  static int Range(int min, int max);
  /// Uniform float in [0, 1].
  static float value();
};

}  // namespace engine
