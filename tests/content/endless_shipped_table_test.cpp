// The shipped endless floor table as the game reads it: enough floors for the replay past its
// end, every map drawable, only codes that spawn what they should, and the ramp that makes the
// rows denser and the special bricks commoner as the floors go up.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/EndlessModeConfig.h"
#include "engine/core/Log.h"

namespace {

// Expected draws of a count map: keys are counts, entries hold running sums.
double Expected(const WeightMap& counts) {
  double sum = 0;
  int previous = 0;
  for (const auto& [count, upTo] : counts) {
    sum += double(count) * (upTo - previous);
    previous = upTo;
  }
  return previous > 0 ? sum / previous : 0;
}

std::set<int> KeysOf(const WeightMap& map) {
  std::set<int> keys;
  for (const auto& entry : map) keys.insert(entry.first);
  return keys;
}

class ShippedEndlessTable : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(std::string(QZ_ASSETS_DIR) + "/" + EndlessModeConfig::kPath + ".txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine::Log::SetSink([](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) complaints_.push_back(line);
    });
    floors_ = EndlessModeConfig::ReadTable(text.str());
    engine::Log::SetSink({});
  }

  static std::vector<EndlessModeConfig> floors_;
  static std::vector<std::string> complaints_;
};

std::vector<EndlessModeConfig> ShippedEndlessTable::floors_;
std::vector<std::string> ShippedEndlessTable::complaints_;

TEST_F(ShippedEndlessTable, ReadsCleanlyWithAtLeastSixtyFloors) {
  EXPECT_TRUE(complaints_.empty()) << complaints_.front();
  EXPECT_GE(floors_.size(), 60u);
}

TEST_F(ShippedEndlessTable, EveryMapOfEveryFloorCanBeDrawn) {
  for (size_t f = 0; f < floors_.size(); ++f)
    for (const WeightMap* map : floors_[f].Maps()) {
      ASSERT_FALSE(map->empty()) << "floor " << f + 1;
      EXPECT_GT((map->end() - 1)->second, 0) << "floor " << f + 1;
    }
}

TEST_F(ShippedEndlessTable, EachMapHoldsOnlyCodesOfItsKind) {
  const std::set<int> general{1, 3, 4, 5, 6}, special{2, 7, 8, 9, 10}, element{18, 19, 20, 24};
  auto within = [](const std::set<int>& keys, const std::set<int>& allowed) {
    for (int k : keys)
      if (!allowed.contains(k)) return false;
    return true;
  };
  for (size_t f = 0; f < floors_.size(); ++f) {
    SCOPED_TRACE("floor " + std::to_string(f + 1));
    const EndlessModeConfig& c = floors_[f];
    EXPECT_TRUE(within(KeysOf(c.GeneralType), general));
    EXPECT_TRUE(within(KeysOf(c.SpecialType), special));
    EXPECT_TRUE(within(KeysOf(c.ElementType), element));
    // A pickup of 0 balls would become a cell that spawns nothing.
    EXPECT_FALSE(KeysOf(c.AddBallQty).contains(0));
    EXPECT_LE(*KeysOf(c.GeneralCount).rbegin() + *KeysOf(c.SpecialCount).rbegin(), 9);
  }
}

TEST_F(ShippedEndlessTable, RowsGrowDenserAndHarderFloorByFloor) {
  ASSERT_GE(floors_.size(), 60u);
  auto bricks = [](const EndlessModeConfig& c) { return Expected(c.GeneralCount) + Expected(c.SpecialCount); };
  for (size_t f = 1; f < floors_.size(); ++f)
    EXPECT_GE(bricks(floors_[f]) + 1e-9, bricks(floors_[f - 1])) << "floor " << f + 1;
  EXPECT_LT(bricks(floors_[0]), 2.5);
  EXPECT_GT(bricks(floors_[59]), 3.0);
  // The first floors teach with plain squares and one ball a row; double squares come later.
  for (size_t f = 0; f < 5; ++f) {
    EXPECT_EQ(Expected(floors_[f].SpecialCount), 0) << "floor " << f + 1;
    EXPECT_EQ(KeysOf(floors_[f].GeneralType), std::set<int>{1});
    EXPECT_EQ(Expected(floors_[f].AddBallCount), 1);
  }
  EXPECT_FALSE(KeysOf(floors_[9].SpecialType).contains(2));
  EXPECT_TRUE(KeysOf(floors_[59].SpecialType).contains(2));
}

}  // namespace
