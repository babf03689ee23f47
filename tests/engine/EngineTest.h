#pragma once
// Test fixture: a fresh engine per test with a private data directory, advanced frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::path(::testing::TempDir()) /
               (std::string("qz_engine_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems_.push_back(line);
    });
    engine::Engine::Init(Config());
  }

  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Log::SetSink({});
    std::filesystem::remove_all(dataDir_);
  }

  virtual engine::EngineConfig Config() const {
    engine::EngineConfig config;
    config.assetsDir = dataDir_ / "assets";
    config.dataDir = dataDir_ / "data";
    config.randomSeed = 1;
    return config;
  }

  /// Shuts the engine down and starts it again on the same directories (a new game session).
  void Restart() {
    engine::Engine::Shutdown();
    engine::Engine::Init(Config());
  }

  static void Frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(seconds);
  }

  std::filesystem::path dataDir_;
  std::vector<std::string> problems_;  // warning and error lines logged during the test
};
