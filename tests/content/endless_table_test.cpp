// Reading the endless floor table: lines, pieces, parts, cumulative weights, and what a broken
// line or part does to the floors around it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/EndlessModeConfig.h"
#include "engine/core/Log.h"

namespace {

using Entries = std::vector<std::pair<int, int>>;

// Copies the entries in iteration order, so the comparisons below check the order of the keys as
// well as their running sums.
Entries EntriesOf(const WeightMap& map) { return Entries(map.begin(), map.end()); }

// A well-formed line whose eight pieces are one "key:weight" each.
std::string Line(int general = 3) { return std::to_string(general) + ":1.1:1.0:1.2:1.0:1.18:1.1:1.1:1"; }

// Collects each log line above Info level while a test runs, so a test can check both the floors
// it gets and the complaints the reader made about them.
class EndlessTable : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) logged.push_back(line);
    });
  }
  // The sink holds a pointer to this fixture, so it has to be replaced before the fixture is
  // destroyed; a later log call would otherwise write into a dead vector.
  void TearDown() override { engine::Log::SetSink({}); }

  std::vector<std::string> logged;
};

TEST_F(EndlessTable, WeightsAddUpInTableOrder) {
  // Each entry stores the sum of the weights up to and including its own: 1:10,2:30 gives 10 and
  // 40. Keys stay in text order and are not sorted, so 5:1,1:2,3:3 reads back as 5, 1, 3 with sums
  // 1, 3, 6.
  auto floors = EndlessModeConfig::ReadTable("1:10,2:30.5:1,1:2,3:3.0:1.2:1.0:1.18:4,24:1.1:1.1:2,3:1\r\n");
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(EntriesOf(floors[0].GeneralCount), (Entries{{1, 10}, {2, 40}}));
  EXPECT_EQ(EntriesOf(floors[0].GeneralType), (Entries{{5, 1}, {1, 3}, {3, 6}}));
  EXPECT_EQ(EntriesOf(floors[0].SpecialType), (Entries{{2, 1}}));
  EXPECT_EQ(EntriesOf(floors[0].ElementType), (Entries{{18, 4}, {24, 5}}));
  EXPECT_EQ(EntriesOf(floors[0].AddBallQty), (Entries{{1, 2}, {3, 3}}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(EndlessTable, PiecesFillTheMapsInDeclarationOrder) {
  // Piece j carries the key j + 1, so a swapped pair of maps would show. The two pieces after the
  // eighth must not change the floor.
  auto floors = EndlessModeConfig::ReadTable("1:1.2:1.3:1.4:1.5:1.6:1.7:1.8:1.ignored.9:9");
  ASSERT_EQ(floors.size(), 1u);
  std::vector<const WeightMap*> maps = std::as_const(floors[0]).Maps();
  for (int j = 0; j < EndlessModeConfig::kPieceCount; ++j)
    EXPECT_EQ(EntriesOf(*maps[j]), (Entries{{j + 1, 1}})) << "piece " << j;
}

TEST_F(EndlessTable, ShortLinesAreNoFloorsAndTheFollowingFloorsMoveUp) {
  // A full line, an empty one, one with three pieces and another full line: the second full line
  // becomes floors[1], not floors[3].
  const std::string text = Line(1) + "\r\n" + "\r\n" + "1:1.2:1.3:1\r\n" + Line(2) + "\r\n";
  auto floors = EndlessModeConfig::ReadTable(text);
  ASSERT_EQ(floors.size(), 2u);
  EXPECT_EQ(floors[0].GeneralCount.begin()->first, 1);
  EXPECT_EQ(floors[1].GeneralCount.begin()->first, 2);
  // The empty line and the trailing empty piece are not worth a report; the short line is.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("1:1.2:1.3:1"), std::string::npos) << logged[0];
}

TEST_F(EndlessTable, OnlyCarriageReturnLineFeedEndsALine) {
  // A bare line feed stays inside the line, so two floors joined by it read as one line whose
  // fifteen pieces make a single floor.
  auto floors = EndlessModeConfig::ReadTable(Line(1) + "\n" + Line(2));
  // Eight pieces and eight pieces make fifteen because the last of the first line and the first of
  // the second have no dot between them and fuse into one.
  EXPECT_EQ(floors.size(), 1u);
}

// One broken first piece and the GeneralCount entries that must survive it. The name becomes part
// of the test's name, so it must be unique and alphanumeric.
struct BadPartCase {
  const char* name;
  const char* piece;
  Entries expected;
};

void PrintTo(const BadPartCase& c, std::ostream* out) { *out << c.name; }

class EndlessBadParts : public EndlessTable, public testing::WithParamInterface<BadPartCase> {};

TEST_P(EndlessBadParts, AreSkippedWithoutWeightAndReportedOnce) {
  // The seven pieces after the tested one are well formed, so the single complaint expected below
  // can only come from the tested piece.
  auto floors = EndlessModeConfig::ReadTable(std::string(GetParam().piece) + ".1:1.0:1.2:1.0:1.18:1.1:1.1:1\r\n");
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(EntriesOf(floors[0].GeneralCount), GetParam().expected);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("floor 1"), std::string::npos) << logged[0];
}

// A skipped part leaves the running sum alone. In SumOverflows, 10 + 2147483640 would pass the int
// maximum of 2147483647, so key 2 is dropped and key 3 gets 10 + 1 = 11. In RepeatedKey the first
// entry stays and the second weight is not added, so key 2 ends at 15, not 20. An empty piece
// gives an empty map, but the floor still counts.
INSTANTIATE_TEST_SUITE_P(Parts, EndlessBadParts,
                         testing::Values(BadPartCase{"NoWeight", "1:10,2", {{1, 10}}},
                                         BadPartCase{"KeyNotANumber", "1:10,x:5,3:1", {{1, 10}, {3, 11}}},
                                         BadPartCase{"WeightNotADecimal", "1:10,2:1e3,3:2", {{1, 10}, {3, 12}}},
                                         BadPartCase{"EmptyPart", "1:10,,2:5", {{1, 10}, {2, 15}}},
                                         BadPartCase{"RepeatedKey", "1:10,1:5,2:5", {{1, 10}, {2, 15}}},
                                         BadPartCase{"EmptyPiece", "", {}},
                                         BadPartCase{"NegativeWeight", "1:10,2:-5,3:1", {{1, 10}, {3, 11}}},
                                         BadPartCase{"SumOverflows", "1:10,2:2147483640,3:1", {{1, 10}, {3, 11}}}),
                         [](const testing::TestParamInfo<BadPartCase>& info) { return std::string(info.param.name); });

TEST_F(EndlessTable, ABlankAroundANumberOrALeadingPlusIsStillANumber) {
  auto floors = EndlessModeConfig::ReadTable(" 1 : 10,+2:+5.1:1.0:1.2:1.0:1.18:1.1:1.1:1");
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(EntriesOf(floors[0].GeneralCount), (Entries{{1, 10}, {2, 15}}));
  EXPECT_TRUE(logged.empty());
}

}  // namespace
