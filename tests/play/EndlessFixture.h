#pragma once
// Starts the real game headless in endless mode (`--endless`: the start scene's objects first,
// then the endless scene) on the shipped assets, a private data directory and a fixed seed. The
// test plays it through the driver and reads the endless controller and the player record from
// its state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"

class EndlessFixture : public ::testing::Test {
 protected:
  using Json = Driver::Json;
  using Phase = Driver::PointerPhase;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::path(::testing::TempDir()) /
               (std::string("qz_endless_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dataDir_);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems.push_back(line);
    });
  }

  void TearDown() override {
    GameApp::Stop();
    engine::Log::SetSink({});
    std::filesystem::remove_all(dataDir_);
  }

  /// Starts the game in endless mode and runs until the first aim is possible.
  void Start(uint64_t seed = 5) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.assetsDir = QZ_ASSETS_DIR;
    options.seed = seed;
    options.endless = true;
    options.ads = ads;
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(driver.Until("aiming", 3).ok) << "the endless game did not start";
  }
  /// Quits the game (its quit callbacks run) and starts it again on the same data directory.
  void Restart(uint64_t seed = 5) {
    GameApp::Stop();
    Start(seed);
  }

  Json Endless() const { return driver.State()["endless"]; }
  Json Player() const { return driver.State()["player"]; }

  /// A press and a release at a world point: one volley toward it.
  void Shoot(engine::Vector2 at) {
    driver.Pointer(Phase::Down, at);
    driver.Pointer(Phase::Up, at);
  }
  /// Plays until the player may aim again or the game is lost; false when neither came in time.
  bool UntilTurnOver(float maxSeconds = 90) {
    const float until = driver.State()["t"].get<float>() + maxSeconds;
    while (driver.State()["t"].get<float>() < until)
      if (driver.Until("aiming", 0.5f).ok || driver.Until("lost", 0).ok) return true;
    return false;
  }

  static std::vector<int32_t> Ints(const Json& list) { return list.get<std::vector<int32_t>>(); }

  Driver driver;
  std::vector<std::string> problems;  // warning and error lines of the run
  /// How the house ad network behaves in the games that Start starts.
  platform::AdNetworkConfig ads;

 private:
  std::filesystem::path dataDir_;
};
