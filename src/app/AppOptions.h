#pragma once
// What the command line asked for: the mode, the directories, the seed, the clock, the first
// scene, the ad network, the cloud service and how much of the log the terminal shows. Filled by
// CommandLine::Parse and read once by GameApp when it starts.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ads/AdNetworkConfig.h"
#include "platform/cloud/CloudConfig.h"

struct AppOptions {
  bool headless = false;
  /// --verbose: the terminal shows every log line, not only warnings and errors.
  bool verbose = false;
  std::string dataDir;    // empty: the default data directory
  std::string assetsDir;  // empty: searched for (see AppPaths::FindAssetsDir)
  std::optional<uint64_t> seed;
  std::optional<std::string> clock;  // "YYYY-MM-DD HH:MM:SS"
  /// The scene to open: the start scene runs the normal start-up (the demo stays reachable by name).
  std::string scene = "Start";
  /// --level N: the start scene, then the level scene playing level N.
  std::optional<int> level;
  /// --endless: the start scene, then the endless scene.
  bool endless = false;
  /// --screen: the headless screen in pixels (a tall phone is 1080 x 2340).
  int screenWidth = 1080;
  int screenHeight = 1920;
  /// --ads-fill, --ads-latency and --ads-instant: how the house ad network behaves.
  platform::AdNetworkConfig ads;
  /// --cloud-dir, --cloud-account, --cloud-latency and --cloud-fail: the cloud saves service.
  platform::CloudConfig cloud;
};
