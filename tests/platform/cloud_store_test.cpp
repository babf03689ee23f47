// The cloud directory as devices share it: saved games round-trip with their metadata, the
// longest played time survives a stale commit, and two processes writing at once never tear a
// file nor lose a leaderboard entry.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/cloud/CloudStore.h"

namespace {

using platform::CloudStore;
using platform::SavedGameMetadata;
using Bytes = std::vector<uint8_t>;

constexpr int64_t kHourMs = 3600000;
// Doubles as the file name on disk: the refusal test plants its files under accounts/ann/saves
// with this name.
constexpr char kGame[] = "org.quellzor.game.Data";

class CloudStoreTest : public ::testing::Test {
 protected:
  // Each test gets a directory named after itself, wiped first so leftovers of an aborted run
  // can't leak in. The account must exist before a test opens a saved game for it.
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("qz_cloud_store_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::string error;
    ASSERT_TRUE(store().EnsureAccount("ann", error)) << error;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // A new store on every call, so whatever a test reads back has gone through the directory and
  // not through an object's memory.
  CloudStore store() const { return CloudStore(dir_.string()); }
  // A refused open makes value() throw, which fails the test; tests that expect a refusal call the
  // store directly.
  SavedGameMetadata Open() const {
    std::string error;
    return store().Open("ann", kGame, error).value();
  }
  // The base is the metadata the caller opened earlier, and passing an old one is how a test plays
  // a device that is behind. The fixed 1000 is the modification time that the round trip expects
  // back.
  std::optional<SavedGameMetadata> Commit(const SavedGameMetadata& base, int64_t playedMs, const Bytes& bytes,
                                          bool& keptOther) const {
    std::string error;
    return store().Commit(base, {playedMs, "d"}, bytes, 1000, keptOther, error);
  }

  std::filesystem::path dir_;
};

TEST_F(CloudStoreTest, NamesAreSafeFileNames) {
  // The last two cases pin the length limit: 64 characters pass, 65 do not.
  const std::pair<std::string, bool> cases[] = {
      {"ann", true},
      {"ann.b+c@mail-x_y", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../up", false},
      {"a/b", false},
      {".hidden", false},
      {"sp ace", false},
      {std::string(64, 'a'), true},
      {std::string(65, 'a'), false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(CloudStore::IsValidName(name), valid) << name;
}

TEST_F(CloudStoreTest, SavedGameRoundTripsWithItsMetadata) {
  const SavedGameMetadata empty = Open();
  EXPECT_EQ(empty.revision, 0u);
  std::string error;
  // A game never written reads as empty bytes, not as an error.
  EXPECT_EQ(store().Read("ann", kGame, error).value(), Bytes{});
  bool keptOther = false;
  const Bytes bytes = {0, 10, 255, '\n', 7};  // opaque: newlines and zeros included
  const SavedGameMetadata written = Commit(empty, 5 * kHourMs, bytes, keptOther).value();
  EXPECT_FALSE(keptOther);
  EXPECT_EQ(written.revision, 1u);
  const SavedGameMetadata opened = Open();
  EXPECT_EQ(opened.totalPlayedMs, 5 * kHourMs);
  EXPECT_EQ(opened.description, "d");
  EXPECT_EQ(opened.lastModifiedMs, 1000);
  EXPECT_EQ(opened.size, bytes.size());
  EXPECT_EQ(store().Read("ann", kGame, error).value(), bytes);
  EXPECT_EQ(store().SavedGames("ann"), std::vector<std::string>{kGame});
}

TEST_F(CloudStoreTest, StaleCommitLosesToALongerPlayedTime) {
  bool keptOther = false;
  const SavedGameMetadata base = Open();
  // The returned metadata is dropped on purpose: base stays at revision 0, so both later commits
  // are stale and only the played time decides between them.
  Commit(base, 3 * kHourMs, {1}, keptOther);
  // A second device opened before that commit and plays less.
  const SavedGameMetadata kept = Commit(base, 1 * kHourMs, {2}, keptOther).value();
  EXPECT_TRUE(keptOther);
  EXPECT_EQ(kept.totalPlayedMs, 3 * kHourMs);
  std::string error;
  EXPECT_EQ(store().Read("ann", kGame, error).value(), Bytes{1});
  // A stale copy with more played time wins.
  Commit(base, 4 * kHourMs, {3}, keptOther);
  EXPECT_FALSE(keptOther);
  EXPECT_EQ(store().Read("ann", kGame, error).value(), Bytes{3});
}

TEST_F(CloudStoreTest, FilesNotOfTheServiceAreRefused) {
  std::filesystem::create_directories(dir_ / "accounts/ann/saves");
  // In turn: no header at all, a header whose metadata is an empty object, and metadata promising
  // 3 bytes with none following.
  for (const char* text : {"garbage", "QZCLOUD-SAVE 1\n{}\n", "QZCLOUD-SAVE 1\n{\"size\":3}"}) {
    std::ofstream(dir_ / "accounts/ann/saves" / kGame, std::ios::binary) << text;
    std::string error;
    EXPECT_FALSE(store().Open("ann", kGame, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(CloudStoreTest, TwoProcessesAtOnceNeverTearAFileNorLoseAScore) {
  constexpr int kRounds = 60;
  // One device's whole run. Its return value becomes the child's exit status, so a failure tells
  // its step: 2 open or read, 3 mixed bytes, 4 commit, 5 score.
  auto device = [&](uint8_t fill, const std::string& account) {
    for (int i = 1; i <= kRounds; ++i) {
      std::string error;
      std::optional<SavedGameMetadata> base = store().Open("ann", kGame, error);
      std::optional<Bytes> seen = store().Read("ann", kGame, error);
      if (!base || !seen) return 2;
      // Every copy read is one device's whole write.
      for (uint8_t b : *seen)
        if (b != seen->front()) return 3;
      bool keptOther = false;
      // Filling 20000 bytes with one value per device makes a mix of two writes visible. Losing to
      // the other device is no failure here, so keptOther is ignored.
      if (!store().Commit(*base, {base->totalPlayedMs + kHourMs, "d"}, Bytes(20000, fill), 0, keptOther, error))
        return 4;
      if (!store().ReportScore("board", account, i, error)) return 5;
    }
    return 0;
  };
  std::vector<pid_t> children;
  // Both devices write the same saved game of ann; the account only separates their leaderboard
  // entries.
  for (auto [fill, account] : {std::pair<uint8_t, const char*>{1, "ann"}, {2, "bob"}}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // _exit ends the child at once, without returning into the test runner, where its TearDown
    // would delete the directory the other processes still use.
    if (pid == 0) ::_exit(device(fill, account));
    children.push_back(pid);
  }
  // Waiting starts only after both forks, so that the two runs can overlap.
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // False when a signal killed the child, in which case the exit status below means nothing.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  std::string error;
  const std::vector<platform::LeaderboardEntry> rows = store().Scores("board", error);
  ASSERT_EQ(rows.size(), 2u) << "a read-modify-write without the lock drops a device's entry";
  // Each device reports 1 to 60 in rising order, so its entry must end at 60.
  EXPECT_EQ(rows[0].score, kRounds);
  EXPECT_EQ(rows[1].score, kRounds);
  EXPECT_EQ(rows[0].rank, rows[1].rank) << "equal scores share a rank";
  // Not 120, since a stale commit may give way without a write. It does so only to a copy written
  // after its own open, so each of a device's 60 rounds still sees the revision rise.
  EXPECT_GE(Open().revision, static_cast<uint64_t>(kRounds));
}

}  // namespace
