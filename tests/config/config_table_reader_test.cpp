// The three pipe tables: fields land in the right members, bad rows are logged whole with the
// table's prefix and end the table, repeated keys follow each table's rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigTableReader.h"
#include "config/LogCapture.h"

namespace {

enum class Table { Achievement, Mission, Ball };

// What the tests that loop over all tables need to know of each one. The header only has to fill
// the first line, so it need not name every column, as the ball header shows.
struct TableFormat {
  std::string_view error;
  std::string header, firstRow, lastRow;  // two good rows, keys 1 and 9
};

TableFormat FormatOf(Table table) {
  switch (table) {
    case Table::Achievement:
      return {ConfigTableReader::kAchievementError, "TypeId|Title|Desc|Tiers", "1|T|D|101:10:20", "9|T|D|901:1:1"};
    case Table::Mission:
      return {ConfigTableReader::kMissionError, "Id|Title|Desc|Num|AddGolds", "1|T|D|3|10", "9|T|D|3|10"};
    case Table::Ball:
      return {ConfigTableReader::kBallError, "BallId|Name|...", "1|N|4|10|p|1|0|||", "9|N|4|10|p|1|0|||"};
  }
  // Every enumerator returns above; this only gives the function a value on the path after the
  // switch.
  return {};
}

// Collects the keys in the order the table is walked, so comparing the result checks the order of
// the records as well as which ones are there.
template <class Map>
std::vector<int> KeysOf(const Map& map) {
  std::vector<int> keys;
  for (const auto& [key, record] : map) keys.push_back(key);
  return keys;
}

// The three readers return different types; reducing each table to its keys lets one loop test
// them all.
std::vector<int> ReadKeys(Table table, std::string_view text) {
  switch (table) {
    case Table::Achievement: return KeysOf(ConfigTableReader::ReadAchievement(text));
    case Table::Mission: return KeysOf(ConfigTableReader::ReadMission(text));
    case Table::Ball: return KeysOf(ConfigTableReader::ReadBall(text));
  }
  return {};
}

class TableReaderTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts with no errors and its own
  // log sink.
  LogCapture log;
};

TEST_F(TableReaderTest, MissionCellsFillTheirFields) {
  // The two numbers differ, 15 and 50, so a swap of Num and AddGolds would show.
  MissionTable table = ConfigTableReader::ReadMission("Id|Title|Desc|Num|AddGolds\n5|Stay|Play for X minutes|15|50");
  ASSERT_EQ(table.size(), 1u);
  const MissionCfg& m = table.at(5);
  EXPECT_EQ(m.Id, 5);
  EXPECT_EQ(m.Title, "Stay");
  EXPECT_EQ(m.Desc, "Play for X minutes");
  EXPECT_EQ(m.Num, 15);
  EXPECT_EQ(m.AddGolds, 50);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(TableReaderTest, AchievementTiersKeepFileOrder) {
  // The tier ids come as 203, 201, 202, so sorting them by id would fail the test. Each tier reads
  // Id:Num:AddGolds, so "203:500:90" is a target of 500 that gives 90.
  AchieveTable table =
      ConfigTableReader::ReadAchievement("h\n2|Breaker|Destroy X bricks|203:500:90;201:10:20;202:50:40");
  ASSERT_TRUE(table.contains(2));
  const AchieveCfg& a = table.at(2);
  EXPECT_EQ(a.TypeId, 2);
  EXPECT_EQ(a.Title, "Breaker");
  EXPECT_EQ(a.Desc, "Destroy X bricks");
  ASSERT_EQ(a.List.size(), 3u);
  EXPECT_EQ(a.List[0].Id, 203);
  EXPECT_EQ(a.List[0].Num, 500);
  EXPECT_EQ(a.List[0].AddGolds, 90);
  EXPECT_EQ(a.List[1].Id, 201);
  EXPECT_EQ(a.List[2].Id, 202);
  EXPECT_TRUE(log.errors.empty());
}

// The picture is the fifth column and the badge the last, after the unread text cell.
TEST_F(TableReaderTest, BallColumnsMapToTheirFieldsInFileOrder) {
  // Ten cells with ten different values, so any two columns read in the wrong order show up.
  // OriginalVal is compared as the text "120", not as a number.
  BallTable table = ConfigTableReader::ReadBall("h\n7|Ember|4|99.9|ball7|3|25|120|red core|-20%");
  ASSERT_TRUE(table.contains(7));
  const BallCfg& b = table.at(7);
  EXPECT_EQ(b.BallId, 7);
  EXPECT_EQ(b.Name, "Ember");
  EXPECT_EQ(b.GetType, 4);
  EXPECT_FLOAT_EQ(b.GetVal, 99.9f);
  EXPECT_EQ(b.Pic, "ball7");
  EXPECT_EQ(b.Hurt, 3);
  EXPECT_EQ(b.ScoreAddition, 25);
  EXPECT_EQ(b.OriginalVal, "120");
  EXPECT_EQ(b.Note, "red core");
  EXPECT_EQ(b.Discountlabel, "-20%");
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(TableReaderTest, NumberCellsTakeSignsBlanksAndLineEnds) {
  // The row starts with a blank and a signed id, has a tab before the 3, and ends in a carriage
  // return right after -10; none of these may spoil a number cell.
  MissionTable missions = ConfigTableReader::ReadMission("h\n +4 |T|D|\t3 |-10\r");
  ASSERT_TRUE(missions.contains(4));
  EXPECT_EQ(missions.at(4).Num, 3);
  EXPECT_EQ(missions.at(4).AddGolds, -10);

  // GetVal takes a whole number as well as a fraction, here with blanks around the 5.
  BallTable balls = ConfigTableReader::ReadBall("h\n1|N|4| 5 |p|1|0|||\n2|N|4|7.25|p|1|0|||");
  EXPECT_FLOAT_EQ(balls.at(1).GetVal, 5.0f);
  EXPECT_FLOAT_EQ(balls.at(2).GetVal, 7.25f);
  EXPECT_TRUE(log.errors.empty());
}

// A carriage return stays in a text cell that ends the row; an integer cell still parses.
TEST_F(TableReaderTest, CarriageReturnStaysInTheLastTextCell) {
  // The first ball row ends in a text cell, so its carriage return becomes part of the label. In
  // the achievement row it follows the 20 of the last tier and is dropped with the number.
  BallTable balls = ConfigTableReader::ReadBall("h\r\n1|N|4|10|p|1|0|||-20%\r\n2|N|4|10|p|1|0|||");
  EXPECT_EQ(balls.at(1).Discountlabel, "-20%\r");
  AchieveTable achievements = ConfigTableReader::ReadAchievement("h\r\n1|T|D|101:10:20\r\n2|T|D|201:1:1");
  EXPECT_EQ(achievements.at(1).List[0].AddGolds, 20);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(TableReaderTest, HeaderIsSkippedEvenWhenItLooksLikeData) {
  // The first good row stands where the header belongs, so key 1 must be missing and only 9 is
  // left.
  for (Table table : {Table::Achievement, Table::Mission, Table::Ball}) {
    TableFormat f = FormatOf(table);
    EXPECT_EQ(ReadKeys(table, f.firstRow + "\n" + f.lastRow), std::vector<int>{9});
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(TableReaderTest, EmptyOrHeaderOnlyTextGivesAnEmptyTable) {
  for (Table table : {Table::Achievement, Table::Mission, Table::Ball}) {
    EXPECT_TRUE(ReadKeys(table, "").empty());
    // The header has no line feed here, so there is no empty row after it to log, unlike in the
    // next test.
    EXPECT_TRUE(ReadKeys(table, FormatOf(table).header).empty());
  }
  EXPECT_TRUE(log.errors.empty());
}

// A file saved with a final line feed ends in an empty row: one error line, every real row kept.
TEST_F(TableReaderTest, FinalLineFeedLogsOneLineAndKeepsEveryRow) {
  for (Table table : {Table::Achievement, Table::Mission, Table::Ball}) {
    // One fixture serves all three tables, so the lines of the last round must go before the next
    // is counted.
    log.errors.clear();
    TableFormat f = FormatOf(table);
    EXPECT_EQ(ReadKeys(table, f.header + "\n" + f.firstRow + "\n" + f.lastRow + "\n"), (std::vector<int>{1, 9}));
    // The logged line is the prefix followed by the row; as the row is empty, the prefix stands
    // alone.
    EXPECT_EQ(log.errors, std::vector<std::string>{std::string(f.error)});
  }
}

// The reason is shown by SCOPED_TRACE when a check fails, since the loop gives the cases no names
// of their own.
struct BrokenRow {
  const char* why;
  Table table;
  std::string row;
};

// Each broken row sits between two good ones: the first is kept, the broken row is logged whole
// after the table's prefix, and the row after it is never read.
TEST_F(TableReaderTest, BrokenRowIsLoggedAndEndsTheTable) {
  // Most rows differ from a good one in a single point. A ball row has ten cells, so nine and
  // eleven are one pipe too few and one too many. 99999999999 is above 2147483647, the largest
  // 32-bit int. The repeated mission id uses key 1 of the first good row; the same repeat in the
  // other two tables is no fault and is tested below.
  const BrokenRow cases[] = {
      {"four cells", Table::Mission, "2|T|D|3"},
      {"a pipe inside a text cell", Table::Mission, "2|T|D with | pipe|3|10"},
      {"an id that is not a number", Table::Mission, "two|T|D|3|10"},
      {"a target with a fraction", Table::Mission, "2|T|D|3.5|10"},
      {"a number beyond int", Table::Mission, "2|T|D|99999999999|10"},
      {"a sign without digits", Table::Mission, "2|T|D|+|10"},
      {"an empty number cell", Table::Mission, "2|T|D||10"},
      {"a repeated mission id", Table::Mission, "1|Again|D|3|10"},
      {"an empty row", Table::Mission, ""},
      {"three cells", Table::Achievement, "2|T|D"},
      {"a tier of two parts", Table::Achievement, "2|T|D|201:10:20;202:50"},
      {"a tier of four parts", Table::Achievement, "2|T|D|201:10:20:5"},
      {"an empty tier list", Table::Achievement, "2|T|D|"},
      {"a list ending in a separator", Table::Achievement, "2|T|D|201:10:20;"},
      {"a tier target in words", Table::Achievement, "2|T|D|201:ten:20"},
      {"a type id in words", Table::Achievement, "two|T|D|201:10:20"},
      {"nine cells", Table::Ball, "2|N|4|10|p|1|0||"},
      {"eleven cells", Table::Ball, "2|N|4|10|p|1|0||||"},
      {"a price with a decimal comma", Table::Ball, "2|N|4|12,5|p|1|0|||"},
      {"a damage in words", Table::Ball, "2|N|4|10|p|strong|0|||"},
      {"an empty price", Table::Ball, "2|N|4||p|1|0|||"},
  };
  for (const BrokenRow& c : cases) {
    SCOPED_TRACE(c.why);
    log.errors.clear();
    TableFormat f = FormatOf(c.table);
    // The last row is good and has key 9, so if reading went on past the broken row, 9 would
    // appear among the keys.
    std::string text = f.header + "\n" + f.firstRow + "\n" + c.row + "\n" + f.lastRow;
    EXPECT_EQ(ReadKeys(c.table, text), std::vector<int>{1});
    // The row must come back unchanged after the prefix, and as the only line.
    EXPECT_EQ(log.errors, std::vector<std::string>{std::string(f.error) + c.row});
  }
}

// Achievements and balls: a later row replaces the earlier record but keeps its place in the walk.
TEST_F(TableReaderTest, RepeatedAchievementReplacesAndKeepsItsPlace) {
  // Key 3 comes before and after key 1. The expected walk {3, 1} rules out both sorting by key and
  // moving the replaced record to the end, which would each give {1, 3}.
  AchieveTable table =
      ConfigTableReader::ReadAchievement("h\n3|First|D|301:1:1;302:5:5\n1|One|D|101:1:1\n3|Second|D|303:9:9");
  EXPECT_EQ(KeysOf(table), (std::vector<int>{3, 1}));
  EXPECT_EQ(table.at(3).Title, "Second");
  // One tier, not three: the new list takes the place of the old one and is not added to it.
  ASSERT_EQ(table.at(3).List.size(), 1u);
  EXPECT_EQ(table.at(3).List[0].Id, 303);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(TableReaderTest, RepeatedBallReplacesAndKeepsItsPlace) {
  // The same pattern with keys 2, 1, 2; name and damage both change, so a record replaced only in
  // part would show.
  BallTable table = ConfigTableReader::ReadBall("h\n2|Old|4|10|p|1|0|||\n1|N|1|0|p|1|0|||\n2|New|4|20|q|2|5|||");
  EXPECT_EQ(KeysOf(table), (std::vector<int>{2, 1}));
  EXPECT_EQ(table.at(2).Name, "New");
  EXPECT_EQ(table.at(2).Hurt, 2);
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
