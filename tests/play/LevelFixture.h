#pragma once
// Starts the real game headless on a level of the test's own: a private assets folder holding the
// shipped tables plus the test's level map and start-ball table, a private data directory, and
// `--level N`, so the start scene's objects come first and then the level scene. The test plays
// it through the driver and reads the controller, the balls and the player record from its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "content/LevelMapText.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

class LevelFixture : public ::testing::Test {
 protected:
  using Json = Driver::Json;
  using Phase = Driver::PointerPhase;

  /// One level's cells by board index (0 = bottom row, column 0 at the right-hand end of the
  /// board; column 4 is x = 0), as the controller's lists hold them.
  struct Board {
    std::vector<int32_t> keys, values;
    explicit Board(int cells) : keys(cells, 0), values(cells, 0) {}
    Board& Set(int index, int code, int value) {
      keys[index] = code;
      values[index] = value;
      return *this;
    }
    Board& Set(int row, int column, int code, int value) { return Set(9 * row + column, code, value); }
    /// The map section: the lists in the map's order, the reverse of the board's.
    std::string Section(int level) const {
      std::vector<int32_t> k(keys.rbegin(), keys.rend()), v(values.rbegin(), values.rend());
      return LevelMapText::FormatSection(level, k, v);
    }
  };

  static constexpr float kLaunchY = -6.22f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(::testing::TempDir()) /
            (std::string("qz_level_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(assets() / "Config");
    for (const char* table : {"language.txt", "achievement.txt", "mission.txt", "shop_ball.txt"})
      std::filesystem::copy_file(std::filesystem::path(QZ_ASSETS_DIR) / "Config" / table, assets() / "Config" / table);
    std::filesystem::create_directory_symlink(std::filesystem::path(QZ_ASSETS_DIR) / "Sprites", assets() / "Sprites");
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems.push_back(line);
    });
  }

  void TearDown() override {
    GameApp::Stop();
    engine::Log::SetSink({});
    std::filesystem::remove_all(root_);
  }

  /// The renderer of the next Start; a recording null renderer when left empty.
  std::unique_ptr<engine::RenderBackend> renderer;

  std::filesystem::path assets() const { return root_ / "assets"; }
  std::filesystem::path dataDir() const { return root_ / "data"; }

  void WriteFile(const std::filesystem::path& relative, const std::string& text) const {
    std::filesystem::create_directories((assets() / relative).parent_path());
    std::ofstream(assets() / relative, std::ios::binary) << text;
  }
  /// File 1 of the level maps, as it is.
  void WriteMaps(const std::string& text) const { WriteFile("Config/mapdata1.txt", text); }
  /// Levels 1, 2, ... into file 1, closed by an empty section of the next level as the layout
  /// of the map files wants (a section ends where the next level's header begins).
  void WriteLevels(const std::vector<Board>& levels) const {
    std::string text;
    for (size_t i = 0; i < levels.size(); ++i) text += levels[i].Section(static_cast<int>(i) + 1);
    WriteMaps(text + Board(0).Section(static_cast<int>(levels.size()) + 1));
  }
  /// The start ball count of levels 1, 2, ...
  void WriteBalls(const std::vector<int>& counts) const {
    std::string text;
    for (int n : counts) text += std::to_string(n) + "\n";
    WriteFile("ball_starting.txt", text);
  }

  /// Starts the game on `level` (0: the normal start-up to the menu, whose play operation opens
  /// the level the record says) and runs until the level scene's controller has started.
  void Start(int level, uint64_t seed = 11) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir().string();
    options.assetsDir = assets().string();
    options.seed = seed;
    options.ads = ads;
    options.clock = clock;
    if (level > 0) options.level = level;
    if (level <= 0) options.scene = "Start";
    ASSERT_EQ(GameApp::Start(options, std::move(renderer)), "");
    if (level <= 0) {
      ASSERT_TRUE(driver.Until("scene:Main", 3).ok) << "the menu did not open";
      driver.Frames(1);
      driver.Call("Menu", "OnPlayButtonPressed", nullptr);
    }
    ASSERT_TRUE(driver.Until("aiming", 2).ok) << "the level did not start";
    if (closeTip) TapTipAway();
  }
  /// Level 1 shows its tip at every start (a retry too); a tap closes it without a launch.
  void TapTipAway() {
    if (driver.Until("object:Tutorial", 0).ok) Shoot({0, 0});
  }
  /// Quits the game (its quit callbacks run) and starts it again on the same directories.
  void Restart(int level) {
    GameApp::Stop();
    Start(level);
  }

  /// A row of unbreakable squares across the top of the visible board keeps the level going.
  static Board Ceiling(int cells = 81) {
    Board b(cells);
    for (int c = 0; c < 9; ++c) b.Set(8, c, 1, 9000);
    return b;
  }

  Json Level() const { return driver.State()["level"]; }
  Json Player() const { return driver.State()["player"]; }
  Json Labels() const { return Level()["labels"]; }
  /// The game time, in seconds.
  float Time() const { return driver.State()["t"].get<float>(); }

  /// A press and a release at a world point: one volley toward it.
  void Shoot(engine::Vector2 at) {
    driver.Pointer(Phase::Down, at);
    driver.Pointer(Phase::Up, at);
  }
  /// Straight up from wherever the launch point is.
  void ShootUp() {
    const Json p = Level()["posBallFirst"];
    Shoot({p[0].get<float>(), 0.f});
  }
  /// Plays until the player may aim again (or the level has ended).
  bool UntilTurnOver(float maxSeconds = 60) {
    const float until = driver.State()["t"].get<float>() + maxSeconds;
    while (driver.State()["t"].get<float>() < until) {
      if (driver.Until("aiming", 0.5f).ok) return true;
      const Json panel = Level()["panel"];
      if (!panel.is_null()) return true;
    }
    return false;
  }

  static std::vector<int32_t> Ints(const Json& list) { return list.get<std::vector<int32_t>>(); }
  bool Logged(const std::string& part) const {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  Driver driver;
  std::vector<std::string> problems;  // warning and error lines of the run
  /// How the house ad network behaves in the games that Start starts.
  platform::AdNetworkConfig ads;
  /// The local clock of the games that Start starts ("YYYY-MM-DD HH:MM:SS"); the real one when empty.
  std::optional<std::string> clock;
  /// Start taps level 1's tip away, as a player does before the first aim.
  bool closeTip = true;

 private:
  std::filesystem::path root_;
};
