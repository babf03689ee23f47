/*
 * Checks where the program looks for its data and its assets. The path functions take the
 * environment as a function, so the tests pass in made-up variables and never touch the real ones.
 * File checks run on a scratch tree that is built and removed around each test.
 */
#include "app/AppPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

AppPaths::Getenv Env(std::map<std::string, std::string> vars) {
  // The map is captured by value because the returned function outlives this call. A missing name
  // gives nullopt, which keeps an unset variable distinct from an empty one.
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

class AppPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's tree.
    root_ = fs::temp_directory_path() / ("qz_paths_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "prefix" / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(AppPathsTest, DataDirFollowsXdgThenHome) {
  EXPECT_EQ(AppPaths::DefaultDataDir(Env({{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}})), fs::path("/x/quellzor"));
  EXPECT_EQ(AppPaths::DefaultDataDir(Env({{"HOME", "/h"}})), fs::path("/h/.local/share/quellzor"));
  EXPECT_EQ(AppPaths::DefaultDataDir(Env({})), fs::path("quellzor-data"));
}

TEST_F(AppPathsTest, EnsureDirectoryCreatesParentsAndRefusesAFile) {
  const fs::path nested = root_ / "a" / "b" / "quellzor";
  EXPECT_TRUE(AppPaths::EnsureDirectory(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(AppPaths::EnsureDirectory(nested));  // already there
  std::ofstream(root_ / "file") << "x";
  EXPECT_FALSE(AppPaths::EnsureDirectory(root_ / "file"));
}

// The directories are added from lowest to highest priority and none is removed, so each new one
// has to win over those already there.
TEST_F(AppPathsTest, AssetsSearchOrder) {
  const fs::path exe = root_ / "prefix" / "bin" / "quellzor";
  const fs::path installed = root_ / "prefix" / "share" / "quellzor" / "assets";
  const fs::path sourceTree = root_ / "assets";
  const fs::path fromEnv = root_ / "env-assets";

  // Walking up from the program finds the tree's assets/ ...
  fs::create_directories(sourceTree);
  EXPECT_EQ(AppPaths::FindAssetsDir(exe, Env({})), sourceTree);
  // ... the installed layout next to the program comes before it ...
  fs::create_directories(installed);
  // Both sides are normalised, so a result spelled differently, for instance through "..", still
  // compares equal.
  EXPECT_EQ(fs::weakly_canonical(AppPaths::FindAssetsDir(exe, Env({}))), fs::weakly_canonical(installed));
  // ... and $QZ_ASSETS before both, when it exists.
  EXPECT_EQ(fs::weakly_canonical(AppPaths::FindAssetsDir(exe, Env({{"QZ_ASSETS", fromEnv.string()}}))),
            fs::weakly_canonical(installed));
  fs::create_directories(fromEnv);
  EXPECT_EQ(AppPaths::FindAssetsDir(exe, Env({{"QZ_ASSETS", fromEnv.string()}})), fromEnv);
}

}  // namespace
