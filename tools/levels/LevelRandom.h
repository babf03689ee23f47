#pragma once
// The generator's random source: a 64-bit SplitMix sequence, so that the same seed gives the same
// levels with every compiler and standard library. One per level, seeded from the run's seed and
// the level number.
#include <cstdint>

class LevelRandom {
 public:
  explicit LevelRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A whole number from 0 to n - 1 (n > 0).
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  /// A number in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

  /// A value that depends only on the seed and the numbers given, for numbers that must agree
  /// between mirrored cells.
  static double Hash(uint64_t seed, int a, int b, int c) {
    LevelRandom r(seed ^ (uint64_t(uint32_t(a)) << 40) ^ (uint64_t(uint32_t(b)) << 20) ^ uint64_t(uint32_t(c)));
    return r.Unit();
  }

 private:
  uint64_t state_;
};
