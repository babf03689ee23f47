// One full save of a rich player record to disk, as every change of the record does it: encode,
// wrap in the envelope, write a temporary file, flush it to the disk, keep the backup link and
// rename it over the save file. The data directory is QZ_BENCH_DIR, else the system temp dir.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "config/Configure.h"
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

void BM_SavePlayerData(benchmark::State& state) {
  const char* base = getenv("QZ_BENCH_DIR");
  std::string pattern =
      std::string(base ? base : std::filesystem::temp_directory_path().c_str()) + "/qz-save-bench-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("cannot create the data directory");
    return;
  }
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  engine::EngineConfig config;
  config.dataDir = pattern;
  engine::Engine::Init(config);
  for (int id : {1, 7}) {
    BallCfg skin;
    skin.BallId = id;
    Configure::ballCfg.insert(id, skin);
  }
  auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  data->GetPlayerData();
  FillRichRecord(*data->playerData);

  for (auto _ : state) data->SavePlayerData();

  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(GameData::SavePath()));
  engine::Engine::Shutdown();
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SavePlayerData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
