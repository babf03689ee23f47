/*
 * Answers each question about directories by trying candidates in a fixed order and taking the
 * first that fits. Only EnsureDirectory changes the disk.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

std::optional<std::string> AppPaths::SystemGetenv(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to nothing counts as unset, so an empty XDG_DATA_HOME falls through to HOME
  // instead of giving the relative path "quellzor".
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

fs::path AppPaths::ExecutablePath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

fs::path AppPaths::DefaultDataDir(const Getenv& getenv) {
  if (auto xdg = getenv("XDG_DATA_HOME")) return fs::path(*xdg) / "quellzor";
  if (auto home = getenv("HOME")) return fs::path(*home) / ".local" / "share" / "quellzor";
  return fs::path("quellzor-data");
}

bool AppPaths::EnsureDirectory(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    engine::Log::Error("cannot create the data directory " + dir.string() + ": " + ec.message());
    return false;
  }
  return true;
}

fs::path AppPaths::FindAssetsDir(const fs::path& executable, const Getenv& getenv) {
  std::error_code ec;
  if (auto env = getenv("QZ_ASSETS"); env && fs::is_directory(*env, ec)) return fs::path(*env);
  if (!executable.empty()) {
    const fs::path bin = executable.parent_path();
    // Normalised so that /usr/bin/../share becomes /usr/share in the result.
    if (fs::path installed = bin / ".." / "share" / "quellzor" / "assets"; fs::is_directory(installed, ec))
      return installed.lexically_normal();
    for (fs::path dir = bin; !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
      // The parent of "/" is "/" itself, so without this stop the walk would never end. From
      // /a/bin it tries /a/bin/assets, /a/assets and /assets.
      if (dir == dir.root_path()) break;
    }
  }
#ifdef QZ_SOURCE_ASSETS_DIR
  // A build directory kept outside the source tree still finds the tree it was built from.
  if (fs::is_directory(QZ_SOURCE_ASSETS_DIR, ec)) return fs::path(QZ_SOURCE_ASSETS_DIR);
#endif
  return {};
}
