#pragma once
// Starts the real game headless on the shipped assets with a private data directory, a fixed
// seed and the test's own ad network settings, through the normal start-up into level 1; reads
// the ad network's slots from the driver, the JSON-line logs of the analytics from the data
// directory, and every log line of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "platform/ads/AdNetworkConfig.h"
#include "services/admob.h"

class ServicesFixture : public ::testing::Test {
 protected:
  using Json = Driver::Json;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::path(::testing::TempDir()) /
               (std::string("qz_services_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dataDir_);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      logLines.push_back(line);
      if (level != engine::LogLevel::Info) problems.push_back(line);
    });
  }

  void TearDown() override {
    GameApp::Stop();
    engine::Log::SetSink({});
    std::filesystem::remove_all(dataDir_);
  }

  /// A network that always fills (unless told otherwise) and answers a load on the next frame.
  static platform::AdNetworkConfig Network(double fill = 1, double latencySeconds = 0, bool instant = false) {
    platform::AdNetworkConfig c;
    c.fillRate = fill;
    c.latencySeconds = latencySeconds;
    c.instant = instant;
    return c;
  }

  void Start(const platform::AdNetworkConfig& ads, bool endless = false) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.assetsDir = QZ_ASSETS_DIR;
    options.seed = 5;
    options.ads = ads;
    if (endless) {
      options.endless = true;
    } else {
      options.level = 1;
    }
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(admob::Inis) << "the start scene made no ad wrapper";
  }
  /// The start scene only, where the ad wrapper starts, so that a test counts its seconds from
  /// there; the splash then opens the menu.
  void StartWithTheWrapper(const platform::AdNetworkConfig& ads) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.assetsDir = QZ_ASSETS_DIR;
    options.seed = 5;
    options.ads = ads;
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(admob::Inis) << "the start scene made no ad wrapper";
  }
  void Restart(const platform::AdNetworkConfig& ads) {
    GameApp::Stop();
    Start(ads);
  }

  static admob& Ads() { return *admob::Inis; }

  /// The driver's entry for an ad unit; null when the network has never seen the unit.
  Json Slot(const std::string& unit) const {
    const Json ads = driver.State()["ads"];
    if (ads.is_null()) return nullptr;
    for (const Json& s : ads["slots"])
      if (s["unitId"] == unit) return s;
    return nullptr;
  }
  bool Showing() const { return driver.State()["ads"]["showing"].get<bool>(); }

  void Seconds(float seconds) { driver.Frames(static_cast<int>(seconds / Driver::kFrameSeconds + 0.5f)); }

  /// The lines of a JSON-lines log in the data directory, parsed.
  std::vector<Json> JsonLines(const std::string& fileName) const {
    std::vector<Json> out;
    std::ifstream in(dataDir_ / fileName);
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
  }
  static std::vector<std::string> Names(const std::vector<Json>& lines) {
    std::vector<std::string> out;
    for (const Json& l : lines) out.push_back(l["name"]);
    return out;
  }
  int LogCount(const std::string& part) const {
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }

  /// The warnings and errors that begin with prefix.
  std::vector<std::string> ProblemsFrom(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : problems)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

  Driver driver;
  std::vector<std::string> logLines;  // every log line of the run
  std::vector<std::string> problems;  // its warnings and errors
  std::filesystem::path dataDir_;
};
