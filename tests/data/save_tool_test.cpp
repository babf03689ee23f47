// quellzor-save run as a program: decode then encode gives back the same bytes for save files,
// raw records and cloud payloads, and bad JSON, bad records and bad files exit with status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/MsgPlayer.h"
#include "data/RecordBytes.h"
#include "data/SaveEnvelope.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a temporary directory of its own, where its input, the tool's redirected
// output and its error text are files. A test writes the input, calls Run, then reads the results
// back through ReadFile, ReadText or Stderr.
class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quellzor-save-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and the
    // pattern holds the real directory name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void WriteFile(const std::string& name, const Bytes& bytes) const {
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
    // and the file is closed before the tool is started on it.
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened comes back as empty bytes, the same as an empty file, so tests
  // check the exit status before they trust the content.
  Bytes ReadFile(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string ReadText(const std::string& name) const {
    const Bytes bytes = ReadFile(name);
    return std::string(bytes.begin(), bytes.end());
  }

  // Runs the tool with a shell command line after its name; returns the exit status.
  int Run(const std::string& arguments) const {
    // The macro is a string literal joined to the quotes around it. The error file is written
    // afresh by each run, so Stderr() tells about the latest run only.
    const std::string command = "'" QZ_SAVE_TOOL "' " + arguments + " 2> '" + Path("stderr") + "'";
    const int status = std::system(command.c_str());
    // The result of system is a wait status, not an exit code. Anything but a normal exit becomes
    // -1, which matches none of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Stderr() const { return ReadText("stderr"); }

  fs::path dir_;
};

// A record the game writes in mid level. Its launch point is stored as -998 hundredths, which
// reads back as -9.97999954: written again as it is, that float would give -997.
MsgPlayer GameRecord() {
  MsgPlayer p;
  p.DataVersion = 1, p.Golds = 930, p.TotalStars = 45, p.NowDays = 2190, p.DayAward = 2190;
  for (int id = 1; id <= 5; ++id) p.Missions.Set(id, State(id - 1, id == 3));
  p.Achievements.Set(1201, State(12, 2));
  p.Achievements.Set(1202, State(12));
  p.SevenLogin = SevenLogin(2);
  p.BallList = {1, 3}, p.BallShape = 3;
  p.Vip.emplace();
  p.LevelStar = {3, 3, 2, 1, 3};
  p.MaxScore = 5400, p.LastLevel = 6;
  auto& level = p.LevelInfo.emplace();
  level.LevelUnlock = 6;
  level.HorizontalKey = "0,0,1,1,0,2,0,0,1";
  level.HorizontalValue = "6,6,12,0,0,5,0,0,6";
  level.LevelBall = 14, level.LevelPlaying = 6, level.Score = 2310, level.GameState = 1;
  level.PosBallFirstX = MsgNowLevel::PositionForHundredths(-998);
  level.PosBallFirstY = -6.22f;
  p.GoodsCount = {1, 0, 2};
  return p;
}

TEST_F(SaveToolTest, DecodeThenEncodeGivesTheSameBytes) {
  // This record holds the launch point of -998 hundredths, so an encoder that cut the float down
  // to -997 would fail the byte comparison below.
  const Bytes record = Encode(GameRecord());
  // A full record and an empty one each go through in both forms. No flag means the file has its
  // envelope; with --raw the file is the bare record, and the empty one is a file of no bytes.
  const struct {
    const char* flag;
    Bytes file;
  } cases[] = {
      {"", SaveEnvelope::Write(record)}, {"--raw", record}, {"--raw", Bytes()}, {"", SaveEnvelope::Write({})}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("flag '") + c.flag + "', " + std::to_string(c.file.size()) + " bytes");
    WriteFile("in", c.file);
    // Decode takes a file name and encode reads standard input. The ASSERT ends the test on a
    // failed run, so encode is not fed a bad JSON file.
    ASSERT_EQ(Run(std::string("decode ") + c.flag + " '" + Path("in") + "' > '" + Path("json") + "'"), 0) << Stderr();
    ASSERT_EQ(Run(std::string("encode ") + c.flag + " < '" + Path("json") + "' > '" + Path("out") + "'"), 0)
        << Stderr();
    // Comparing as hex makes a failure print readable bytes.
    EXPECT_EQ(ToHex(ReadFile("out")), ToHex(c.file));
  }
}

// The record travels from save file to JSON, to a compressed payload, to JSON again and then to
// raw bytes. The two JSON texts and the final record are compared, but not the compressed bytes,
// which may differ between compressors for the same content.
TEST_F(SaveToolTest, CloudPayloadRoundTrip) {
  WriteFile("in", SaveEnvelope::Write(Encode(GameRecord())));
  ASSERT_EQ(Run("decode '" + Path("in") + "' > '" + Path("json") + "'"), 0) << Stderr();
  ASSERT_EQ(Run("encode --zlib < '" + Path("json") + "' > '" + Path("cloud") + "'"), 0) << Stderr();
  const Bytes cloud = ReadFile("cloud");
  // This must stop the test on an empty file, because the next check indexes the first byte.
  ASSERT_GE(cloud.size(), 2u);
  EXPECT_EQ(cloud[0], 0x78) << "a zlib stream header";

  ASSERT_EQ(Run("decode --zlib '" + Path("cloud") + "' > '" + Path("json2") + "'"), 0) << Stderr();
  EXPECT_EQ(ReadText("json2"), ReadText("json"));
  ASSERT_EQ(Run("encode --raw < '" + Path("json2") + "' > '" + Path("raw") + "'"), 0) << Stderr();
  EXPECT_EQ(ReadFile("raw"), Encode(GameRecord()));
}

TEST_F(SaveToolTest, PrintsTheRecordAsJson) {
  WriteFile("in", SaveEnvelope::Write(Encode(GameRecord())));
  ASSERT_EQ(Run("decode '" + Path("in") + "' > '" + Path("json") + "'"), 0) << Stderr();
  const std::string json = ReadText("json");
  // The stored -998 must print as -9.98, not as the float's longer digits -9.97999954. The pieces
  // include the space after the colon, so a change of JSON layout fails here too.
  for (const char* piece : {"\"Golds\": 930", "\"1201\": {", "\"PosBallFirstX\": -9.98", "\"PosBallFirstY\": -6.22",
                            "\"GoodsCount\": [", "\"SevenLogin\": {"}) {
    EXPECT_NE(json.find(piece), std::string::npos) << piece << " in\n" << json;
  }
}

TEST_F(SaveToolTest, BadInputExitsWithStatusTwo) {
  // Every row must exit with 2, so the message is what proves that the intended check refused it.
  // In "10 AC" the last byte has its continuation bit set and nothing follows. F7 01 is the varint
  // 247 = 30 * 8 + 7, field 30 with wire type 7. The overlong varint runs to eleven bytes where
  // ten is the limit, and 7B 22 47 is the unfinished text {"G.
  const struct {
    const char* name;
    Bytes file;
    const char* arguments;  // $IN is the file
    const char* message;
  } cases[] = {
      {"cut record", Hex("10 AC"), "decode --raw $IN", "result code -2"},
      {"record with an overlong varint", Hex("10 80 80 80 80 80 80 80 80 80 80 01"), "decode --raw $IN",
       "result code -1"},
      {"unknown field with wire type 7", Hex("F7 01"), "decode --raw $IN", "result code -3"},
      {"bad record inside a good envelope", SaveEnvelope::Write(Hex("00")), "decode $IN", "result code -2"},
      {"not an envelope", Hex("10 AC 02"), "decode $IN", "not a save file"},
      {"not a zlib stream", Hex("10 AC 02"), "decode --zlib $IN", "not a cloud payload"},
      {"missing file", Bytes(), "decode $IN.missing", "cannot read"},
      {"bad JSON", Hex("7B 22 47"), "encode < $IN", "bad JSON"},
      {"wrong type", Bytes{'{', '"', 'G', 'o', 'l', 'd', 's', '"', ':', '"', 'x', '"', '}'}, "encode < $IN",
       "bad record: Golds: expected an integer"},
  };
  for (const auto& c : cases) {
    WriteFile("in", c.file);
    std::string arguments = c.arguments;
    // $IN is filled in here, before the shell sees it. The quoted path and a suffix such as
    // .missing then join into one shell word, a name that no test file has.
    arguments.replace(arguments.find("$IN"), 3, "'" + Path("in") + "'");
    EXPECT_EQ(Run(arguments + " > '" + Path("out") + "'"), 2) << c.name;
    EXPECT_NE(Stderr().find(c.message), std::string::npos) << c.name << ": " << Stderr();
  }
}

// A read that fails says why, and a directory ends with the status, not with an exception.
TEST_F(SaveToolTest, AFileThatCannotBeReadGivesTheReason) {
  std::filesystem::create_directories(Path("dir"));
  // Opening a directory for reading can succeed, with the error arriving only at the first read,
  // so this covers a different failure from the missing file below.
  EXPECT_EQ(Run("decode '" + Path("dir") + "' > '" + Path("out") + "'"), 2);
  EXPECT_NE(Stderr().find("cannot read " + Path("dir") + ": Is a directory"), std::string::npos) << Stderr();
  EXPECT_EQ(Run("decode '" + Path("gone") + "' > '" + Path("out") + "'"), 2);
  EXPECT_NE(Stderr().find("cannot read " + Path("gone") + ": No such file or directory"), std::string::npos)
      << Stderr();
}

TEST_F(SaveToolTest, UsageErrorExitsWithStatusOne) {
  EXPECT_EQ(Run("> /dev/null"), 1);
  EXPECT_EQ(Run("decode > /dev/null"), 1);
  // Only the second run's text is looked at here, since it has replaced that of the first.
  EXPECT_NE(Stderr().find("usage"), std::string::npos);
}

}  // namespace
