// Encode and decode of a rich player record (300 levels of stars, 40 achievement tiers, 5 daily
// missions, a saved board), alone and with the save file's envelope around it, as every save and
// every start-up does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/MsgPlayer.h"
#include "data/SaveEnvelope.h"

namespace {

// Builds one large player record and times its trip to bytes and back. The record is the same on
// every call, so all four benchmarks work on equal data. Two of them time the codec alone, and the
// other two add SaveEnvelope, going through Encode where they need finished bytes. Decoding
// benchmarks prepare their input before the loop, so only the read path is timed.
MsgPlayer RichRecord() {
  MsgPlayer p;
  p.DataVersion = 1, p.Golds = 48210, p.Evaluate = true, p.TotalStars = 812, p.AimAssist = 4;
  p.AddBallsEndTime = 190123456, p.NowDays = 2190, p.DayAward = 2190, p.GiftId = 3;
  for (int tier = 0; tier < 40; ++tier) {
    MsgState state;
    state.Nums = 25 * tier + 3;
    state.Award = tier < 30 ? 2 : tier % 2;
    // Keys come in groups of five, a hundred apart: tier 0 gives 1000, tier 7 gives 1102 and tier
    // 39 gives 1704. No two tiers share a key, so 40 entries are set.
    p.Achievements.Set(1000 + 100 * (tier / 5) + tier % 5, state);
  }
  for (int mission = 1; mission <= 5; ++mission) {
    MsgState state;
    state.Nums = mission * 3;
    state.Award = mission % 3;
    p.Missions.Set(mission, state);
  }
  p.SevenLogin.emplace().LastDays = 5;
  p.BallList = {1, 2, 3, 5, 8, 9, 12};
  p.BallShape = 9;
  p.Vip.emplace().EndTime = 2200;
  for (int level = 0; level < 300; ++level) p.LevelStar.push_back(1 + (level * 7) % 3);
  p.MaxScore = 14500, p.LastLevel = 301;
  auto& board = p.LevelInfo.emplace();
  board.LevelUnlock = 301;
  for (int cell = 0; cell < 90; ++cell) {
    board.HorizontalKey += std::to_string(cell % 4) + ",";
    board.HorizontalValue += std::to_string(cell * 13 % 250) + ",";
  }
  board.LevelBall = 62, board.LevelPlaying = 301, board.Score = 9340, board.OtherBall = 3;
  board.PosBallFirstX = 1.87f, board.PosBallFirstY = -6.22f, board.GameState = 1;
  p.GoodsCount = {3, 1, 2};
  p.EndlessMaxScore = 120400;
  return p;
}

std::vector<std::uint8_t> Encode(const MsgPlayer& record) {
  // Size() must come first: it fixes the buffer's length before MarshalTo fills it from offset 0.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(record.Size()));
  record.MarshalTo(bytes, 0);
  return bytes;
}

void RecordEncode(benchmark::State& state) {
  const MsgPlayer record = RichRecord();
  for (auto _ : state) {
    // Sizing and allocating the buffer belong to the timed work, as each pass starts with a new
    // vector.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(record.Size()));
    benchmark::DoNotOptimize(record.MarshalTo(bytes, 0));
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["record_bytes"] = record.Size();
  state.SetBytesProcessed(state.iterations() * record.Size());
}
BENCHMARK(RecordEncode);

void RecordDecode(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = Encode(RichRecord());
  for (auto _ : state) {
    // A new record each pass keeps lists such as LevelStar from carrying over elements or
    // capacity; its construction and destruction are timed too.
    MsgPlayer record;
    benchmark::DoNotOptimize(record.Unmarshal(bytes, 0, static_cast<int>(bytes.size())));
    benchmark::DoNotOptimize(record.LevelStar.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(RecordDecode);

// What a save does before the disk: encode, then wrap in the envelope.
void SaveFileBytes(benchmark::State& state) {
  const MsgPlayer record = RichRecord();
  for (auto _ : state) {
    const auto file = SaveEnvelope::Write(Encode(record));
    benchmark::DoNotOptimize(file.data());
  }
}
BENCHMARK(SaveFileBytes);

// What a load does after the disk: unwrap the envelope, then decode.
void LoadFromFileBytes(benchmark::State& state) {
  // Wrapped once outside the loop, so encoding adds nothing to the load time.
  const auto file = SaveEnvelope::Write(Encode(RichRecord()));
  for (auto _ : state) {
    const auto read = SaveEnvelope::Read(file);
    MsgPlayer record;
    benchmark::DoNotOptimize(record.Unmarshal(read.record, 0, static_cast<int>(read.record.size())));
  }
}
BENCHMARK(LoadFromFileBytes);

}  // namespace

BENCHMARK_MAIN();
