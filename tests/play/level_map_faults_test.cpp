// Hostile level maps: a section that is missing, damaged or made of unknown cells never starts
// (and so is never won at once), and the unpacked copies of the packed maps are checked and made
// again when a kill, a full disk or an update has left them cut, empty or out of date.
#include <filesystem>
#include <fstream>
#include <functional>

#include "LevelFixture.h"
#include "content/PackedMap.h"
#include "data/AtomicFile.h"
#include "play/MapCopy.h"

namespace {

class LevelMapFaults : public LevelFixture {
 protected:
  // A board of 81 cells with one brick of that value in the middle of the top row.
  static Board Brick(int value) {
    Board b(81);
    b.Set(8, 4, 1, value);
    return b;
  }
  // Starts the game on a level that must not start: it ends in the menu scene with a message.
  void StartRefused(int level) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir().string();
    options.assetsDir = assets().string();
    options.seed = 3;
    options.level = level;
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(driver.Until("scene:Main", 2).ok) << "the broken level did not leave for the menu";
  }
  std::string Notice() const {
    for (const Json& o : driver.Tree())
      if (o["name"] == "TxtNotice") return o.value("text", "");
    return "";
  }
  void WritePacked(int file, const std::string& text) const {
    const std::vector<uint8_t> packed = PackedMap::Pack(text);
    WriteFile("Config/mapdata" + std::to_string(file), std::string(packed.begin(), packed.end()));
  }
  std::string CopyPath() const { return MapCopy::CopyPath(dataDir().string(), 2); }
};

TEST_F(LevelMapFaults, ABrokenSectionLogsOnceAndTheLevelDoesNotStartNorCountAsWon) {
  const std::string ok = Brick(7).Section(4), next = Brick(7).Section(6);
  const struct {
    const char* name;
    std::string maps;
    const char* logged;
  } cases[] = {
      // Without "5=", the old search found "5=" inside "15=" and played level 15's board.
      {"missing header", ok + Brick(3).Section(15) + Brick(3).Section(16), "no section header \"5=\""},
      {"unknown cell code", ok + Board(81).Set(8, 4, 13, 5).Section(5) + next, "unknown cell code 13"},
      {"fewer than 81 cells", ok + Board(45).Set(0, 1, 9).Section(5) + next, "45 cells, fewer than the 81"},
      {"no key list", ok + "5=.1,2,3\r\n" + next, "has no key list"},
      {"no value list", ok + "5=1,1,1.\r\n" + next, "has no value list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteMaps(c.maps);
    WriteBalls({3, 3, 3, 3, 3, 3});
    problems.clear();
    StartRefused(5);
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& l) { return l.find("level 5 cannot start") != std::string::npos; }),
              1);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_NE(Notice().find("5"), std::string::npos) << "the player is told which level";
    // Nothing was won or recorded as in progress.
    driver.Frames(30);
    EXPECT_EQ(driver.State()["scene"], "Main");
    const Json info = Player()["LevelInfo"];
    // The record comes from the file the previous case's quit left: a win at quit shows here.
    EXPECT_EQ(info["LevelUnlock"], 1);
    EXPECT_EQ(info["GameState"], 0);
    GameApp::Stop();
  }
}

TEST_F(LevelMapFaults, LfLineEndsPlayTheSameBoardAsCrlf) {
  std::string maps = Brick(7).Section(1) + Brick(9).Section(2);
  for (size_t at; (at = maps.find("\r\n")) != std::string::npos;) maps.erase(at, 1);
  WriteMaps(maps);
  WriteBalls({3, 3});
  Start(1);
  EXPECT_EQ(Ints(Level()["keys"]), Brick(7).keys);
  EXPECT_EQ(Ints(Level()["values"]), Brick(7).values) << "the last value keeps its last digit";
}

TEST_F(LevelMapFaults, ADamagedOrStaleCopyIsUnpackedAgainAndNeverWonAtOnce) {
  WriteMaps(Brick(1).Section(1) + Brick(1).Section(2));
  WriteBalls(std::vector<int>(120, 2));
  const std::string v1 = Brick(40).Section(100) + Brick(41).Section(101);
  WritePacked(2, v1);
  Start(100);
  ASSERT_EQ(Ints(Level()["values"]), Brick(40).values);
  GameApp::Stop();

  const struct {
    const char* name;
    std::function<void()> harm;
  } cases[] = {
      // A kill during the first start left an empty copy.
      {"empty copy", [&] { std::ofstream(CopyPath(), std::ios::trunc); }},
      // A full disk cut it short.
      {"cut copy", [&] { std::filesystem::resize_file(CopyPath(), v1.size() / 2); }},
      // Same size, other bytes.
      {"changed copy",
       [&] {
         std::fstream f(CopyPath(), std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(static_cast<std::streamoff>(v1.size() - 5));
         f.put('9');
       }},
      {"check file missing", [&] { std::filesystem::remove(MapCopy::CheckPath(dataDir().string(), 2)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.harm();
    Start(100);
    EXPECT_EQ(Ints(Level()["values"]), Brick(40).values);
    GameApp::Stop();
    std::ifstream copy(CopyPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), v1) << "the copy is whole again";
  }

  // An update changes the packed file: the player who unpacked the old one gets the new levels.
  WritePacked(2, Brick(50).Section(100) + Brick(51).Section(101));
  Start(100);
  EXPECT_EQ(Ints(Level()["values"]), Brick(50).values);
}

TEST_F(LevelMapFaults, ACopyThatCannotBeWrittenStillPlaysAndIsMadeOnALaterStart) {
  WriteMaps(Brick(1).Section(1) + Brick(1).Section(2));
  WriteBalls(std::vector<int>(120, 2));
  WritePacked(2, Brick(40).Section(100) + Brick(41).Section(101));
  // The disk fills up (or the game is killed) while the copy is written.
  std::filesystem::create_directories(dataDir());
  AtomicFile::SetCrashAfterBytes(10);
  Start(100);
  AtomicFile::SetCrashAfterBytes(std::nullopt);
  EXPECT_EQ(Ints(Level()["values"]), Brick(40).values) << "the text decoded in memory is played";
  GameApp::Stop();
  EXPECT_FALSE(std::filesystem::exists(CopyPath())) << "no cut copy took the copy's name";
  Start(100);
  EXPECT_EQ(Ints(Level()["values"]), Brick(40).values);
  EXPECT_TRUE(std::filesystem::exists(CopyPath()));
}

}  // namespace
