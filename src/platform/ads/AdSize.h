#pragma once
// A banner's size in density-independent points, as mobile SDKs give it. The house network draws
// 3 canvas pixels per point (a 360-point-wide phone across the 1080-pixel canvas).
namespace platform {

struct AdSize {
  int width = 320;
  int height = 50;

  /// The standard 320 x 50 banner.
  static constexpr AdSize Banner() { return {320, 50}; }
  constexpr bool operator==(const AdSize&) const = default;
};

}  // namespace platform
