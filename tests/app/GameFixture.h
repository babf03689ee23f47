#pragma once
// Starts the real game headless (null renderer, the demo scene, a fresh data directory and a fixed
// seed) for a test, and a Driver to play it; shuts it down afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "app/GameApp.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(7); }
  void TearDown() override {
    GameApp::Stop();
    std::filesystem::remove_all(dataDir_);
  }

  void Start(uint64_t seed) {
    dataDir_ = std::filesystem::temp_directory_path() / ("qz_app_" + std::to_string(::getpid()));
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.seed = seed;  // the demo needs no assets: the asset root is searched for as usual
    options.scene = "Demo";
    const std::string error = GameApp::Start(options);
    ASSERT_EQ(error, "");
  }
  void Restart(uint64_t seed) {
    GameApp::Stop();
    Start(seed);
  }

  Driver driver;
  std::filesystem::path dataDir_;
};
