// The frame in which a bomb breaks 40 bricks, through the real game booted headless: every broken
// brick counts towards an achievement and the star mission, so the record changes some eighty
// times in that frame. Timed is the main loop's processor time for the bomb and its frame; the
// save runs on the writer thread, whose time is left out because no frame waits for it.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "content/LevelMapText.h"
#include "engine/core/Log.h"
#include "play/BoardGeometry.h"
#include "play/GameControll.h"
#include "play/ObjectPooler.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBricks = 40;
constexpr int kWeakBrick = 10;  // below the bomb's damage: every brick breaks
constexpr float kFrameSeconds = 1.0f / 60;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Level 1 is kBricks weak square bricks under the top row, the rest of the board empty.
class BombFolder {
 public:
  BombFolder() : root_(fs::temp_directory_path() / ("qz_bomb_bench_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    const fs::path shipped = QZ_ASSETS_DIR;
    fs::create_directories(root_ / "assets" / "Config");
    for (const char* table : {"language.txt", "achievement.txt", "mission.txt", "shop_ball.txt", "endless.txt"})
      fs::copy_file(shipped / "Config" / table, root_ / "assets" / "Config" / table);
    fs::create_directory_symlink(shipped / "Sprites", root_ / "assets" / "Sprites");
    std::vector<int32_t> keys(BoardGeometry::kVisibleCells, 0), values(BoardGeometry::kVisibleCells, 0);
    for (int cell = BoardGeometry::kColumns; cell < BoardGeometry::kColumns + kBricks; ++cell) {
      keys[cell] = 1;
      values[cell] = kWeakBrick;
    }
    std::ofstream(root_ / "assets" / "Config" / "mapdata1.txt", std::ios::binary)
        << LevelMapText::FormatSection(1, keys, values) + LevelMapText::FormatSection(2, {}, {});
    std::ofstream(root_ / "assets" / "ball_starting.txt") << "10\n";
  }
  ~BombFolder() { fs::remove_all(root_); }

  /// A data directory of a new player, so that every run has its one bomb and a full board.
  std::string FreshData() const {
    fs::remove_all(root_ / "data");
    fs::create_directories(root_ / "data");
    return (root_ / "data").string();
  }
  std::string assets() const { return (root_ / "assets").string(); }

 private:
  fs::path root_;
};

// Bricks out on the board: the active objects of every brick pool.
int BricksOnBoard() {
  int n = 0;
  for (ObjectPooler* pool : GameControll::BrickPoolsBottomOrder())
    if (pool) n += static_cast<int>(pool->ActiveObjects().size());
  return n;
}

void BM_BombBreaks40Bricks(benchmark::State& state) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  BombFolder folder;
  double broken = 0;
  for (auto _ : state) {
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.FreshData();
    options.assetsDir = folder.assets();
    options.seed = 7;
    options.clock = "2024-06-01 12:00:00";
    options.level = 1;
    if (const std::string error = GameApp::Start(options, nullptr); !error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    Driver driver;
    if (!driver.Until("aiming", 5).ok) {
      state.SkipWithError("the level did not start");
      GameApp::Stop();
      break;
    }
    const int before = BricksOnBoard();
    const double start = ThreadSeconds();
    GameControll::instane->ButtonBomb();  // what the booster's button calls
    GameApp::Frame(kFrameSeconds);
    state.SetIterationTime(ThreadSeconds() - start);
    for (int frame = 0; frame < 60; ++frame) GameApp::Frame(kFrameSeconds);  // the breaking effects end
    broken += before - BricksOnBoard();
    GameApp::Stop();
  }
  state.counters["bricks_broken"] = benchmark::Counter(broken, benchmark::Counter::kAvgIterations);
  engine::Log::SetSink({});
}
BENCHMARK(BM_BombBreaks40Bricks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
