#pragma once
// Reads the driver's JSON command lines: the parse of one line and the typed, bounded fields of a
// command. A missing, mistyped or out-of-range field throws DriverError with what was wrong, so
// the JSON front end answers it and the game goes on. Bounds keep one command from running for
// days: a game that must wait longer sends several.
#include <string>

#include <nlohmann/json.hpp>

class DriverCommandReader {
 public:
  using Json = nlohmann::json;
  /// The most frames one "frames" command runs: an hour of game time at 60 frames a second.
  static constexpr long long kMaxFrames = 216000;
  /// The longest wait of one "until" command, in seconds of game time.
  static constexpr double kMaxWaitSeconds = 3600;

  /// The JSON value on one line, or a discarded value when the line is not JSON.
  static Json Parse(const std::string& line);
  static const Json& Field(const Json& cmd, const char* name);
  static std::string StringField(const Json& cmd, const char* name);
  /// A finite number.
  static double NumberField(const Json& cmd, const char* name);
  /// "n" of "frames": a whole number from 0 to kMaxFrames.
  static int FrameCount(const Json& cmd);
  /// "max_s" of "until": a number from 0 to kMaxWaitSeconds.
  static double WaitSeconds(const Json& cmd);
};
