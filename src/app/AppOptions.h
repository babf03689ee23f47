#pragma once
// What the command line asked for: the mode, the directories, the seed, the clock and the first
// scene. Filled by CommandLine::Parse and read once by GameApp when the game starts.
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
  bool headless = false;
  std::string dataDir;    // empty: the default data directory
  std::string assetsDir;  // empty: searched for (see AppPaths::FindAssetsDir)
  std::optional<uint64_t> seed;
  std::optional<std::string> clock;  // "YYYY-MM-DD HH:MM:SS"
  std::string scene = "Demo";
  /// --level N: the start scene, then the level scene playing level N.
  std::optional<int> level;
  /// --endless: the start scene, then the endless scene.
  bool endless = false;
};
