// The frame in which a bomb breaks 40 bricks, through the real game booted headless: every broken
// brick counts towards an achievement and the star mission, so the record changes some eighty
// times in that frame. Timed is the main loop's processor time for the bomb and its frame; the
// save's disk work runs on the writer thread and is left out: a frame waits for it only when the
// disk took longer than the frame.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchAssets.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "play/BoardGeometry.h"
#include "play/GameControll.h"
#include "play/ObjectPooler.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBricks = 40;
constexpr int kWeakBrick = 2;  // the bomb takes a number below 3 to 0: every brick breaks
constexpr int kBalls = 10;     // any volley: no ball flies in the measured frame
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
    std::vector<int32_t> keys(BoardGeometry::kVisibleCells, 0), values(BoardGeometry::kVisibleCells, 0);
    for (int cell = BoardGeometry::kColumns; cell < BoardGeometry::kColumns + kBricks; ++cell) {
      keys[cell] = 1;
      values[cell] = kWeakBrick;
    }
    BenchAssets::Write(root_ / "assets", keys, values, kBalls);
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

// Boots the game on the bench's level 1; false, with the reason given to state, unless the level
// is being aimed at with all kBricks bricks on the board.
bool StartLevel(benchmark::State& state, const BombFolder& folder) {
  AppOptions options;
  options.headless = true;
  options.dataDir = folder.FreshData();
  options.assetsDir = folder.assets();
  options.seed = 7;
  options.clock = "2024-06-01 12:00:00";
  options.level = 1;
  if (const std::string error = GameApp::Start(options, nullptr); !error.empty()) {
    state.SkipWithError(error.c_str());
    return false;
  }
  Driver driver;
  if (!driver.Until("aiming", 5).ok) {
    state.SkipWithError("the level did not start");
    return false;
  }
  if (const int bricks = BricksOnBoard(); bricks != kBricks) {
    state.SkipWithError(
        ("the board holds " + std::to_string(bricks) + " bricks, not " + std::to_string(kBricks)).c_str());
    return false;
  }
  return true;
}

// A figure is reported only when every measured frame broke exactly kBricks bricks.
void BM_BombBreaks40Bricks(benchmark::State& state) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  BombFolder folder;
  double broken = 0;
  for (auto _ : state) {
    if (!StartLevel(state, folder)) {
      GameApp::Stop();
      break;
    }
    const double start = ThreadSeconds();
    GameControll::instane->ButtonBomb();  // what the booster's button calls
    GameApp::Frame(kFrameSeconds);
    state.SetIterationTime(ThreadSeconds() - start);
    const int frameBroke = kBricks - BricksOnBoard();
    GameApp::Stop();
    if (frameBroke != kBricks) {
      state.SkipWithError(
          ("the bomb broke " + std::to_string(frameBroke) + " bricks, not " + std::to_string(kBricks)).c_str());
      break;
    }
    broken += frameBroke;
  }
  state.counters["bricks_broken"] = benchmark::Counter(broken, benchmark::Counter::kAvgIterations);
  engine::Log::SetSink({});
}
BENCHMARK(BM_BombBreaks40Bricks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
