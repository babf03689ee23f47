// One full save of a rich player record to disk, as the end of a frame that changed it does it:
// encode, wrap in the envelope, and on the writer thread write a temporary file, flush it to the
// disk, keep the backup link and rename it over the save file; timed until the save is on disk.
// Beside it the atomic write alone and a bare write+fsync of the same bytes over one file, the
// floor any durable save pays. The data directory is QZ_BENCH_DIR, else the system temp dir.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/Configure.h"
#include "data/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "player/GameData.h"

namespace {

// 300 levels of stars, 40 achievement tiers, 5 missions, a dozen skins and a saved board.
void FillRichRecord(MsgPlayer& p) {
  p.Golds = 123456;
  p.TotalStars = 812;
  p.AimAssist = 7;
  p.AddBallsEndTime = 1710079200;
  for (int level = 0; level < 300; ++level) p.LevelStar.push_back(1 + level % 3);
  for (int tier = 0; tier < 40; ++tier) {
    MsgState s;
    s.Nums = 50 * (tier + 1);
    s.Award = tier % 3;
    p.Achievements.Set(100 + tier, s);
  }
  for (int mission = 1; mission <= 5; ++mission) {
    MsgState s;
    s.Nums = mission;
    p.Missions.Set(mission, s);
  }
  for (int skin = 1; skin <= 12; ++skin) p.BallList.push_back(skin);
  p.BallShape = 7;
  p.Vip->EndTime = 1600;
  p.LevelInfo->LevelUnlock = 301;
  p.LevelInfo->LevelPlaying = 300;
  p.LevelInfo->GameState = 1;
  p.LevelInfo->PosBallFirstX = 1.25f;
  for (int cell = 0; cell < 81; ++cell) {
    p.LevelInfo->HorizontalKey += std::to_string(cell % 7) + ",";
    p.LevelInfo->HorizontalValue += std::to_string(cell * 13) + ",";
  }
}

// A data directory of its own for one benchmark, removed afterwards.
class BenchDir {
 public:
  BenchDir() {
    const char* base = getenv("QZ_BENCH_DIR");
    path_ = std::string(base ? base : std::filesystem::temp_directory_path().c_str()) + "/qz-save-bench-XXXXXX";
    if (!mkdtemp(path_.data())) path_.clear();
  }
  ~BenchDir() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The engine and a loaded GameData holding the rich record, its save on disk.
GameData* StartRichRecord(const std::string& dataDir) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  engine::EngineConfig config;
  config.dataDir = dataDir;
  engine::Engine::Init(config);
  for (int id : {1, 7}) {
    BallCfg skin;
    skin.BallId = id;
    Configure::ballCfg.insert(id, skin);
  }
  auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  data->GetPlayerData();
  FillRichRecord(*data->playerData);
  data->SavePlayerData();
  GameData::FlushSave();
  return data;
}

std::vector<uint8_t> SaveFileBytes() {
  std::ifstream in(GameData::SavePath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_SavePlayerData(benchmark::State& state) {
  BenchDir dir;
  if (dir.path().empty()) return state.SkipWithError("cannot create the data directory");
  GameData* data = StartRichRecord(dir.path());
  for (auto _ : state) {
    data->SavePlayerData();
    GameData::FlushSave();
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(GameData::SavePath()));
  engine::Engine::Shutdown();
}
BENCHMARK(BM_SavePlayerData)->Unit(benchmark::kMicrosecond);

void BM_AtomicFileWrite(benchmark::State& state) {
  BenchDir dir;
  if (dir.path().empty()) return state.SkipWithError("cannot create the data directory");
  StartRichRecord(dir.path());
  const std::vector<uint8_t> bytes = SaveFileBytes();
  for (auto _ : state)
    if (!AtomicFile::Write(GameData::SavePath(), bytes, GameData::BackupPath()).ok())
      return state.SkipWithError("the write failed");
  engine::Engine::Shutdown();
}
BENCHMARK(BM_AtomicFileWrite)->Unit(benchmark::kMicrosecond);

// The same bytes written over one file and flushed to the disk, nothing else.
void BM_BareWriteFsync(benchmark::State& state) {
  BenchDir dir;
  if (dir.path().empty()) return state.SkipWithError("cannot create the data directory");
  StartRichRecord(dir.path());
  const std::vector<uint8_t> bytes = SaveFileBytes();
  engine::Engine::Shutdown();
  const std::string path = dir.path() + "/bare";
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool ok =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) return state.SkipWithError("the write failed");
  }
}
BENCHMARK(BM_BareWriteFsync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
