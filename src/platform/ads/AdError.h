#pragma once
// Why an ad failed to load or to show: a code and a message in the words a real network uses
// ("No fill"). Handed to the failed-to-load and failed-to-show events; a plain value.
#include <string>

namespace platform {

struct AdError {
  // Load errors, numbered as the big mobile networks number them.
  static constexpr int kInternalError = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNoFill = 3;
  // Show errors.
  static constexpr int kAdReused = 101;
  static constexpr int kAdNotReady = 102;
  static constexpr int kAnotherAdShowing = 103;

  int code = kInternalError;
  std::string message;

  /// "No fill (code 3)", for log lines.
  std::string ToString() const { return message + " (code " + std::to_string(code) + ")"; }
};

}  // namespace platform
