/*
 * Builds endless rows by weighted draws. AppendRow picks a floor of the table, DrawPool fills a
 * pool of cell entries from that floor's weights, and nine of them are taken out at random and
 * split into a code and a value. All randomness comes from the shared engine source, so the number
 * and order of draws decide what a given seed produces.
 */
#include "play/EndlessRows.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr int kRowCells = 9;
// Past the end of the table the rows come from the ten floors before the last one.
constexpr int kReplayedFloors = 10;

}  // namespace

int EndlessRows::GetRandomNumber(const WeightMap& dic) {
  if (dic.empty()) return 0;
  // The map holds running upper bounds, not single weights, so the last entry's bound is the
  // total.
  const int total = (dic.end() - 1)->second;
  const int r = engine::Random::Range(0, total);
  int prev = 0;
  for (const auto& [key, upTo] : dic) {
    // With bounds 30 and 100, a draw of 29 gives the first key and 30 the second.
    if (prev <= r && r < upTo) return key;
    prev = upTo;
  }
  return 0;
}

int EndlessRows::FloorToUse(int curFloor, int floorCount) {
  if (floorCount <= 0) return 0;
  if (curFloor <= floorCount) return std::max(curFloor, 1);
  // With ten floors or fewer, the range below would start at 0 or lower, which is no floor.
  if (floorCount <= kReplayedFloors) {
    static bool warned = false;
    if (!warned)
      engine::Log::Warning("endless table has only " + std::to_string(floorCount) +
                           " floors; past its end every floor is replayed");
    warned = true;
    return engine::Random::Range(1, floorCount + 1);
  }
  // The upper bound is exclusive: a table of 50 floors gives 40 to 49.
  return engine::Random::Range(floorCount - kReplayedFloors, floorCount);
}

std::vector<int> EndlessRows::DrawPool(const EndlessModeConfig& floor) {
  // All four counts are drawn before any type; reordering these lines changes the rows of a seeded
  // run.
  const int general = GetRandomNumber(floor.GeneralCount);
  const int special = GetRandomNumber(floor.SpecialCount);
  const int element = GetRandomNumber(floor.ElementCount);
  const int addBall = GetRandomNumber(floor.AddBallCount);
  std::vector<int> pool;
  for (int n = 0; n < general; ++n) pool.push_back(GetRandomNumber(floor.GeneralType));
  for (int n = 0; n < special; ++n) pool.push_back(GetRandomNumber(floor.SpecialType));
  for (int n = 0; n < element; ++n) pool.push_back(GetRandomNumber(floor.ElementType));
  for (int n = 0; n < addBall; ++n) pool.push_back(GetRandomNumber(floor.AddBallQty) + kPlusBallBase);
  // Zeros go anywhere but the last place; the nine cells are drawn from the pool at random anyway.
  while (static_cast<int>(pool.size()) < kRowCells) {
    const int length = static_cast<int>(pool.size());
    const int at = length < 2 ? 0 : engine::Random::Range(0, length - 1);
    pool.insert(pool.begin() + at, 0);
  }
  return pool;
}

void EndlessRows::AppendRow(const std::vector<EndlessModeConfig>& table, int curFloor, std::vector<int32_t>& keys,
                            std::vector<int32_t>& values) {
  const int floor = FloorToUse(curFloor, static_cast<int>(table.size()));
  if (keys.empty() && values.empty()) {
    keys.assign(kLeadingEmptyCells, 0);
    values.assign(kLeadingEmptyCells, 0);
  }
  if (floor == 0) {
    static bool warned = false;
    if (!warned) engine::Log::Error("endless table is empty; the rows stay empty");
    warned = true;
    keys.insert(keys.end(), kRowCells, 0);
    values.insert(values.end(), kRowCells, 0);
    return;
  }
  std::vector<int> pool = DrawPool(table[floor - 1]);
  for (int n = 0; n < kRowCells; ++n) {
    // Drawn without putting back. The pool holds at least nine entries, so it cannot run dry;
    // entries beyond nine are dropped.
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    const int entry = pool[at];
    pool.erase(pool.begin() + at);
    // An entry of 1003 becomes code 21 with value 3.
    if (entry >= kPlusBallBase + 1) {
      keys.push_back(kPlusBallCode);
      values.push_back(entry - kPlusBallBase);
    } else {
      keys.push_back(entry);
      // Uses curFloor, not the replayed floor, so brick values keep rising past the table's end.
      values.push_back(entry >= 1 ? curFloor : 0);
    }
  }
}
