// Cloud copies that are not what the game uploads never touch the local record: each is told in
// one log line, and only a readable zlib stream that holds no record is overwritten by an upload.
#include "services/CloudFixture.h"

#include <random>

namespace {

class CloudHostile : public CloudFixture {};

TEST_F(CloudHostile, CopiesThatAreNotARecordChangeNothingLocally) {
  std::mt19937 random(11);
  Bytes noise(300);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  const Bytes stream = CloudPayload::Compress(Bytes(2000, 9));
  const Bytes cut(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(stream.size() / 2));
  const Bytes bomb = CloudPayload::Compress(Bytes(CloudPayload::MaxRecordBytes + 1, 0));
  const Bytes notRecord = CloudPayload::Compress(Bytes{0x00});

  struct Case {
    const char* what;
    const Bytes* payload;
    const char* logged;
    bool uploads;  // a readable stream without a record is replaced by the local one
  };
  const Case cases[] = {
      {"not zlib", &noise, "DecompressData err", false},
      {"a truncated stream", &cut, "DecompressData err", false},
      {"beyond the bound", &bomb, "DecompressData err", false},
      {"zlib but not a record", &notRecord, "GoogleCoverLocal Unmarshal err", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameApp::Stop();
    std::filesystem::remove_all(CloudDir());
    std::filesystem::remove_all(DataDir("a"));
    Start("a");
    SetProgress(5, 10);
    PutCloud(*c.payload);
    const Bytes before = ReadFile(SaveFile("a"));
    problems.clear();
    Sync();
    EXPECT_EQ(Local().Golds, 10);
    EXPECT_EQ(Local().TotalStars, 5);
    EXPECT_EQ(ReadFile(SaveFile("a")), before);
    EXPECT_TRUE(Kept("a").empty());
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
    EXPECT_NE(problems[0].find(c.logged), std::string::npos) << problems[0];
    EXPECT_EQ(CloudMeta().revision, c.uploads ? 2u : 1u);
    EXPECT_EQ(Cloud()["storedAccount"], c.uploads ? "ann" : "");
    if (c.uploads) {
      EXPECT_EQ(CloudRecord()->Golds, 10);
    }
  }
}

TEST_F(CloudHostile, AccountIdsThatAreNoFileNamesAreRefused) {
  Start("a", "");
  for (const char* id : {"../escape", "a/b", ".hidden", ""}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(platform::CloudStore::IsValidName(id));
  }
  driver.Call("CloudService", "PickAccount", {{"account", "../escape"}});
  EXPECT_FALSE(std::filesystem::exists(CloudDir() / "escape"));
}

}  // namespace
