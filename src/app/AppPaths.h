#pragma once
// Finds the directories the game runs from: the data directory (created when missing) and the asset
// root. Used once at start-up by GameApp; the environment is passed in so that tests can vary it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class AppPaths {
 public:
  using Getenv = std::function<std::optional<std::string>(const char*)>;

  /// The process environment.
  static std::optional<std::string> SystemGetenv(const char* name);
  /// The path of the running program (/proc/self/exe), empty when unknown.
  static std::filesystem::path ExecutablePath();

  /// $XDG_DATA_HOME/quellzor, else $HOME/.local/share/quellzor, else ./quellzor-data.
  static std::filesystem::path DefaultDataDir(const Getenv& getenv = SystemGetenv);
  /// Creates the directory and its parents; false (and one log line) when that fails.
  static bool EnsureDirectory(const std::filesystem::path& dir);

  /// The asset root when none is given: $QZ_ASSETS, then ../share/quellzor/assets next to the
  /// program, then the first assets/ folder found walking up from the program, then the source
  /// tree this build came from. Empty when none of them exists.
  static std::filesystem::path FindAssetsDir(const std::filesystem::path& executable,
                                             const Getenv& getenv = SystemGetenv);
};
