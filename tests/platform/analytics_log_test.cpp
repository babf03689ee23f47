// The analytics files in the data directory are rotated when full, so years of play keep a few
// MiB of reports instead of growing without bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/runtime/Engine.h"
#include "platform/analytics/AnalyticsLog.h"

namespace fs = std::filesystem;
using platform::AnalyticsLog;

namespace {

class AnalyticsLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("qz_analytics_log_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::EngineConfig config;
    config.dataDir = dir_.string();
    config.assetsDir = dir_.string();
    engine::Engine::Init(config);
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& suffix = "") const { return AnalyticsLog::PathOf("a.jsonl") + suffix; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A file just at the rotation size, its first byte telling which one it was.
  void Fill(char mark) const {
    std::string text(AnalyticsLog::kRotateBytes, 'x');
    text[0] = mark;
    std::ofstream(Path(), std::ios::binary | std::ios::trunc) << text;
  }

  fs::path dir_;
};

TEST_F(AnalyticsLogTest, AFullFileIsRotatedAndOnlyAFewAreKept) {
  AnalyticsLog::Append("a.jsonl", "small", nullptr);
  AnalyticsLog::Append("a.jsonl", "small", nullptr);
  EXPECT_FALSE(fs::exists(Path(".1"))) << "a small file grows in place";
  for (char mark : {'1', '2', '3', '4', '5'}) {
    Fill(mark);
    AnalyticsLog::Append("a.jsonl", std::string("after ") + mark, nullptr);
    EXPECT_NE(Read(Path()).find(std::string("\"after ") + mark + "\""), std::string::npos);
    EXPECT_EQ(fs::file_size(Path(".1")), AnalyticsLog::kRotateBytes);
    EXPECT_EQ(Read(Path(".1"))[0], mark);
  }
  EXPECT_EQ(Read(Path(".2"))[0], '4');
  EXPECT_EQ(Read(Path(".3"))[0], '3');
  EXPECT_FALSE(fs::exists(Path(".4"))) << "the oldest files are dropped";
}

}  // namespace
