// The endless row generator with a seeded random source: the weighted choice, the padding of a
// short row, the choice of nine from a long one, the cell values, and the floors past the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/EndlessModeConfig.h"
#include "engine/core/Random.h"
#include "play/EndlessRows.h"

namespace {

// One floor line from its eight pieces.
std::string Floor(const std::string& generalCount, const std::string& generalType, const std::string& specialCount,
                  const std::string& specialType, const std::string& elementCount, const std::string& elementType,
                  const std::string& addBallCount, const std::string& addBallQty) {
  // Fields are joined by points and the line ends in CRLF. Each field is a comma-separated list of
  // key:weight pairs, so "1:10,2:30" offers key 1 with weight 10 and key 2 with weight 30, while
  // "2:1" has a single choice and so fixes the value.
  return generalCount + "." + generalType + "." + specialCount + "." + specialType + "." + elementCount + "." +
         elementType + "." + addBallCount + "." + addBallQty + "\r\n";
}

EndlessModeConfig OneFloor(const std::string& line) {
  auto floors = EndlessModeConfig::ReadTable(line);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
  // returns a value. A failed parse is recorded here and the test goes on with a default floor
  // instead of indexing an empty vector.
  EXPECT_EQ(floors.size(), 1u);
  return floors.empty() ? EndlessModeConfig{} : floors[0];
}

class EndlessRowsTest : public testing::Test {
 protected:
  // Reseeding before each test makes its draws independent of test order, so the statistical
  // checks below give the same result on every run.
  void SetUp() override { engine::Random::Seed(20240611); }

  // The last row appended for curFloor onto lists that already hold a board.
  struct Row {
    std::vector<int32_t> keys, values;
  };
  // The 81 zeros stand for a board that already has rows, so AppendRow adds nine cells and not the
  // eight empty rows it puts before a first row. The new row is therefore cells 81 to 89.
  Row NextRow(const std::vector<EndlessModeConfig>& table, int curFloor) {
    std::vector<int32_t> keys(81, 0), values(81, 0);
    EndlessRows::AppendRow(table, curFloor, keys, values);
    EXPECT_EQ(keys.size(), 90u);
    EXPECT_EQ(values.size(), 90u);
    return {{keys.begin() + 81, keys.end()}, {values.begin() + 81, values.end()}};
  }
};

TEST_F(EndlessRowsTest, EachKeyIsDrawnInProportionToItsWeight) {
  // The weights add up to 100, so keys 1, 2 and 9 are expected in 10, 30 and 60 percent of the
  // draws.
  WeightMap counts =
      OneFloor(Floor("1:10,2:30,7:0,9:60", "1:1", "0:1", "2:1", "0:1", "18:1", "0:1", "1:1")).GeneralCount;
  std::map<int, int> seen;
  // With 40000 draws the standard deviation of a share is at most about 0.0025, so the tolerances
  // below are around six deviations wide.
  constexpr int kDraws = 40000;
  for (int n = 0; n < kDraws; ++n) ++seen[EndlessRows::GetRandomNumber(counts)];
  // count() does not insert a key. The operator[] reads further down would add a missing one, so
  // the size check has to come before them.
  EXPECT_EQ(seen.count(7), 0u) << "a key of weight 0 is never drawn";
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[1] / double(kDraws), 0.10, 0.01);
  EXPECT_NEAR(seen[2] / double(kDraws), 0.30, 0.015);
  EXPECT_NEAR(seen[9] / double(kDraws), 0.60, 0.015);
}

TEST_F(EndlessRowsTest, AMapWithoutWeightDrawsZero) {
  // Key 5 is present but the total weight is 0, so the result must be 0 and not 5, the same as for
  // a map with no keys at all.
  EndlessModeConfig floor = OneFloor(Floor("5:0", "1:1", "0:1", "2:1", "0:1", "18:1", "0:1", "1:1"));
  EXPECT_EQ(EndlessRows::GetRandomNumber(floor.GeneralCount), 0);
  EXPECT_EQ(EndlessRows::GetRandomNumber(WeightMap{}), 0);
}

TEST_F(EndlessRowsTest, TheFirstRowLandsOnTheTopRowBehindEightEmptyRows) {
  // Nine bricks of code 3 fill the row without padding, so the outcome does not depend on the
  // random order of the cells.
  auto table = EndlessModeConfig::ReadTable(Floor("9:1", "3:1", "0:1", "2:1", "0:1", "18:1", "0:1", "1:1"));
  std::vector<int32_t> keys, values;
  EndlessRows::AppendRow(table, 1, keys, values);
  ASSERT_EQ(keys.size(), 81u);
  ASSERT_EQ(values.size(), 81u);
  EXPECT_TRUE(std::all_of(keys.begin(), keys.begin() + 72, [](int32_t k) { return k == 0; }));
  EXPECT_TRUE(std::all_of(keys.begin() + 72, keys.end(), [](int32_t k) { return k == 3; }));
  EXPECT_TRUE(std::all_of(values.begin() + 72, values.end(), [](int32_t v) { return v == 1; }));
}

// One floor line and the number of bricks and pickups it must show, which is the sum of its four
// counts capped at nine: 2+1+1+0 gives 4, and 6+3+2+1 gives 12, shown as 9.
struct RowSizeCase {
  const char* name;
  std::string line;
  int filled;  // cells that are not empty
};

// gtest finds this overload through the parameter's namespace and prints the case name in failure
// messages, so it must stay in the same namespace as RowSizeCase.
void PrintTo(const RowSizeCase& c, std::ostream* out) { *out << c.name; }

class EndlessRowSizes : public EndlessRowsTest, public testing::WithParamInterface<RowSizeCase> {};

TEST_P(EndlessRowSizes, ARowHasNineCellsWithItsDrawsInRandomPlaces) {
  auto table = EndlessModeConfig::ReadTable(GetParam().line);
  std::set<int> filledColumns;
  // In the one-brick case a given column stays empty through 200 even draws with a chance of
  // (8/9)^200, about 6 in 100 billion, so the final check on all nine columns is dependable.
  for (int n = 0; n < 200; ++n) {
    Row row = NextRow(table, 1);
    int filled = 0;
    for (int c = 0; c < 9; ++c)
      if (row.keys[c] != 0) {
        ++filled;
        filledColumns.insert(c);
      }
    // ASSERT stops at the first wrong row, so a broken generator reports one draw and not 200.
    ASSERT_EQ(filled, GetParam().filled) << "draw " << n;
  }
  // Padding zeros never go last in the pool, but the cells are then taken at random, so every
  // column can hold a brick.
  EXPECT_EQ(filledColumns.size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, EndlessRowSizes,
    testing::Values(RowSizeCase{"FourOfFourPadded", Floor("2:1", "1:1", "1:1", "2:1", "1:1", "18:1", "0:1", "1:1"), 4},
                    RowSizeCase{"OneOfOne", Floor("1:1", "1:1", "0:1", "2:1", "0:1", "18:1", "0:1", "1:1"), 1},
                    RowSizeCase{"EightPadded", Floor("8:1", "1:1", "0:1", "2:1", "0:1", "18:1", "0:1", "1:1"), 8},
                    RowSizeCase{"NineExactly", Floor("6:1", "1:1", "2:1", "2:1", "0:1", "18:1", "1:1", "2:1"), 9},
                    RowSizeCase{"NineOfTwelve", Floor("6:1", "1:1", "3:1", "2:1", "2:1", "18:1", "1:1", "2:1"), 9}),
    [](const testing::TestParamInfo<RowSizeCase>& info) { return std::string(info.param.name); });

TEST_F(EndlessRowsTest, NineOfALongerPoolAreTakenAtRandom) {
  // 6 squares, 3 doubles, 3 pickups: every row shows 9 of those 12, so every kind is sometimes
  // short and the mix changes from row to row.
  auto table = EndlessModeConfig::ReadTable(Floor("6:1", "1:1", "3:1", "2:1", "0:1", "18:1", "3:1", "2:1"));
  std::set<std::vector<int>> mixes;
  for (int n = 0; n < 200; ++n) {
    Row row = NextRow(table, 1);
    std::vector<int> mix{0, 0, 0};
    // The last bucket takes every code other than 1 and 2. It stands for the pickups because a
    // pool of 12 needs no padding zeros.
    for (int32_t k : row.keys) ++mix[k == 1 ? 0 : k == 2 ? 1 : 2];
    ASSERT_LE(mix[0], 6);
    ASSERT_LE(mix[1], 3);
    ASSERT_LE(mix[2], 3);
    ASSERT_EQ(mix[0] + mix[1] + mix[2], 9);
    mixes.insert(mix);
  }
  // Leaving 3 cells out of 6, 3 and 3 allows ten different mixes. More than three of them must
  // turn up in 200 rows, which a fixed selection could not do.
  EXPECT_GT(mixes.size(), 3u);
}

TEST_F(EndlessRowsTest, BricksCarryTheFloorAndPickupsTheirBalls) {
  // Floor 7 of a table whose every floor makes 2 squares, 1 double and 1 pickup of 3 balls.
  std::string text;
  // Seven identical lines keep floor 7 inside the table, so the contents are certain and the 7 in
  // the bricks can come from the floor number alone.
  for (int f = 0; f < 7; ++f) text += Floor("2:1", "1:1", "1:1", "2:1", "0:1", "18:1", "1:1", "3:1");
  Row row = NextRow(EndlessModeConfig::ReadTable(text), 7);
  std::map<int, int> kinds;
  for (int c = 0; c < 9; ++c) {
    ++kinds[row.keys[c]];
    // A pickup carries its ball count, an empty cell 0 and any other cell the floor number.
    const int32_t expected = row.keys[c] == EndlessRows::kPlusBallCode ? 3 : row.keys[c] == 0 ? 0 : 7;
    EXPECT_EQ(row.values[c], expected) << "column " << c;
  }
  EXPECT_EQ(kinds, (std::map<int, int>{{0, 5}, {1, 2}, {2, 1}, {21, 1}}));
}

TEST_F(EndlessRowsTest, APickupOfNoBallsIsACellThatSpawnsNothing) {
  // The pickup is the row's one drawn cell and its quantity is fixed at 0. Two equal floors keep
  // floor 2 inside the table.
  auto table = EndlessModeConfig::ReadTable(Floor("0:1", "1:1", "0:1", "2:1", "0:1", "18:1", "1:1", "0:1") +
                                            Floor("0:1", "1:1", "0:1", "2:1", "0:1", "18:1", "1:1", "0:1"));
  Row row = NextRow(table, 2);
  EXPECT_EQ(std::count(row.keys.begin(), row.keys.end(), EndlessRows::kPlusBallBase), 1);
  for (int c = 0; c < 9; ++c) {
    if (row.keys[c] == EndlessRows::kPlusBallBase) {
      // The value is the floor number, as for a brick, and not the ball count of 0.
      EXPECT_EQ(row.values[c], 2);
    }
  }
}

TEST_F(EndlessRowsTest, PastTheTableEachRowTakesOneOfTheTenFloorsBeforeTheLast) {
  // Floor f of this table makes one brick of code 100 + f, so the code tells which floor was used.
  std::string text;
  // One brick per floor leaves eight zeros in the row, so the single nonzero code identifies the
  // floor: code 117 means floor 17.
  for (int f = 1; f <= 25; ++f)
    text += Floor("1:1", std::to_string(100 + f) + ":1", "0:1", "2:1", "0:1", "18:1", "0:1", "1:1");
  auto table = EndlessModeConfig::ReadTable(text);
  ASSERT_EQ(table.size(), 25u);
  std::set<int> used;
  // Floor 26 is the first one past the table and 300 is far beyond it. All four share the same
  // range of 25-10=15 to 24, and 400 draws over ten floors make a missed one practically
  // impossible.
  for (int curFloor : {26, 27, 40, 300}) {
    for (int n = 0; n < 100; ++n) {
      Row row = NextRow(table, curFloor);
      for (int c = 0; c < 9; ++c) {
        if (row.keys[c] == 0) continue;
        used.insert(row.keys[c] - 100);
        EXPECT_EQ(row.values[c], curFloor) << "bricks still carry the real floor";
      }
    }
  }
  EXPECT_EQ(used, (std::set<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
  // Inside the table the floor itself is used.
  Row last = NextRow(table, 25);
  // The maximum picks the one brick out of the eight zeros, and 125 is 100 + 25. The last floor is
  // thus used for its own number although the rows past the table leave it out.
  EXPECT_EQ(*std::max_element(last.keys.begin(), last.keys.end()), 125);
}

TEST_F(EndlessRowsTest, ASeedReplaysTheSameRows) {
  auto table = EndlessModeConfig::ReadTable(
      Floor("2:1,3:1,4:1", "1:3,3:1,4:1", "0:2,1:1", "2:1,7:1", "0:3,1:1", "18:1,24:1", "1:1", "1:2,2:1"));
  // Both the seed and the lists start afresh in each call, so two calls can differ only through
  // the seed. The first row makes 81 cells and the other eleven add nine each, 180 in all. Floors
  // 2 to 12 lie past this one-floor table, so that path is replayed too.
  auto rowsOf = [&](uint64_t seed) {
    engine::Random::Seed(seed);
    std::vector<int32_t> keys, values;
    for (int f = 1; f <= 12; ++f) EndlessRows::AppendRow(table, f, keys, values);
    return std::make_pair(keys, values);
  };
  EXPECT_EQ(rowsOf(5), rowsOf(5));
  EXPECT_NE(rowsOf(5).first, rowsOf(6).first);
}

TEST_F(EndlessRowsTest, AnEmptyTableGivesEmptyRowsInsteadOfFailing) {
  std::vector<int32_t> keys, values;
  // There is no floor to draw from, yet the lists must still grow to a whole board of 81 cells,
  // keys and values alike.
  EndlessRows::AppendRow({}, 3, keys, values);
  EXPECT_EQ(keys, std::vector<int32_t>(81, 0));
  EXPECT_EQ(values, std::vector<int32_t>(81, 0));
}

}  // namespace
