// Two devices of one player share a cloud directory: each sign-in reconciles the device's record
// with the account's saved game by the star rule and the account the device synced with before.
#include "services/CloudFixture.h"

namespace {

// Each test sets up a device's record and a cloud copy, signs in through Sync, and then compares
// the local record, the save file, the cloud's metadata and the remembered account. Start with
// another device name or account switches the player's situation while the cloud directory stays.
// The cloud revision tells whether an upload took place, and Kept lists the save files put aside
// when a local record was replaced. The remembered account decides the rule: with none or the same
// one the stars are compared, with a different one the cloud copy wins. The constant is the
// playing time that one upload adds.
constexpr int64_t kHourMs = 3600000;

class CloudSync : public CloudFixture {};

TEST_F(CloudSync, FirstSignInWithAnEmptyCloudUploadsTheLocalRecord) {
  Start("a");
  SetProgress(4, 70);
  Sync();
  const Json cloud = Cloud();
  EXPECT_TRUE(cloud["signedIn"].get<bool>());
  EXPECT_EQ(cloud["storedAccount"], "ann");
  EXPECT_TRUE(cloud["useGooglePlay"].get<bool>()) << "a successful sign-in turns the automatic sign-in on";
  EXPECT_EQ(CloudMeta().revision, 1u);
  EXPECT_EQ(CloudMeta().totalPlayedMs, kHourMs);
  EXPECT_TRUE(CloudMeta().description.starts_with("Saved game at ")) << CloudMeta().description;
  ASSERT_TRUE(CloudRecord());
  EXPECT_EQ(CloudRecord()->Golds, 70);
  EXPECT_EQ(cloud["game"]["revision"], 1) << "the written metadata becomes the opened game";
}

// The cloud's 12 stars beat the 3 on device b, so b takes the whole record, gold included, and its
// old file is kept first.
TEST_F(CloudSync, CloudAheadMovesToTheOtherDeviceAndKeepsItsFileAside) {
  Start("a");
  SetProgress(12, 300);
  Sync();
  Start("b");
  SetProgress(3, 5);
  Sync();
  EXPECT_EQ(Local().TotalStars, 12);
  EXPECT_EQ(Local().Golds, 300);
  EXPECT_EQ(SaveFileRecord(SaveFile("b"))->Golds, 300);
  EXPECT_EQ(CloudMeta().revision, 1u) << "nothing is uploaded when the cloud record is taken";
  EXPECT_EQ(Cloud()["storedAccount"], "ann");
  const auto kept = Kept("b");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(SaveFileRecord(kept[0])->Golds, 5) << "the replaced progress can be recovered by hand";
}

TEST_F(CloudSync, LocalAheadIsUploadedWithOneMoreHour) {
  Start("a");
  SetProgress(5, 10);
  Sync();
  Start("b");
  SetProgress(9, 20);
  Sync();
  EXPECT_EQ(Local().Golds, 20);
  EXPECT_EQ(CloudMeta().revision, 2u);
  // The hour is added to the total already in the cloud, not to a count held by the device: device
  // b had never uploaded, yet the result is 3600000 + 3600000.
  EXPECT_EQ(CloudMeta().totalPlayedMs, 2 * kHourMs);
  EXPECT_EQ(CloudRecord()->TotalStars, 9);
  EXPECT_TRUE(Kept("b").empty());
  // And back on the first device, the newer record arrives.
  Start("a");
  // Device a still holds 5 stars from its own upload, so the 9 in the cloud win and bring the 20
  // gold with them.
  Sync();
  EXPECT_EQ(Local().Golds, 20);
}

TEST_F(CloudSync, TieGoesToTheCloudAndKeepsTheLocalFileAside) {
  Start("a");
  SetProgress(5, 10);
  Sync();
  Start("b");
  // Only the stars are compared: with 5 against 5, the 999 gold do not help the local record,
  // which survives only in the kept file.
  SetProgress(5, 999);
  Sync();
  EXPECT_EQ(Local().Golds, 10);
  ASSERT_EQ(Kept("b").size(), 1u);
  EXPECT_EQ(SaveFileRecord(Kept("b")[0])->Golds, 999);
}

TEST_F(CloudSync, CloudRecordTakenIsUsedUnchanged) {
  Start("a");
  MsgPlayer bare;  // no goods, no skins: what the load would fill in is left to the next start
  bare.DataVersion = 1;
  bare.TotalStars = 40;
  bare.Golds = 8;
  PutCloud(CloudPayload::Compress(Encode(bare)));
  Sync();
  EXPECT_EQ(Local().Golds, 8);
  EXPECT_TRUE(Local().GoodsCount.empty());
  EXPECT_TRUE(Local().BallList.empty());
  // Comparing the encoded bytes catches any field that was filled in or changed on the way, which
  // the few checks above could miss.
  EXPECT_EQ(Encode(*SaveFileRecord(SaveFile("a"))), Encode(bare)) << "the save file holds the cloud's bytes";
  // A slow cloud, so the start's own sign-in (which takes the same copy again on a tie) has not
  // answered while the splash runs: what is read is the load's.
  Start("a", "", "", 60);
  EXPECT_EQ(Local().GoodsCount.size(), 3u) << "the next start fills in the new-player defaults";
}

TEST_F(CloudSync, SameAccountLaterProgressReachesTheCloudAtTheNextSignIn) {
  Start("a");
  SetProgress(5, 10);
  Sync();
  SetProgress(8, 11);
  EXPECT_EQ(CloudRecord()->TotalStars, 5) << "a local save does not upload";
  // Signing out makes the following Sync a new sign-in, and that is the moment when the 8 local
  // stars are compared with the 5 in the cloud.
  driver.Call("GooglePlayGame", "SignOut", nullptr);
  EXPECT_FALSE(Cloud()["useGooglePlay"].get<bool>());
  Sync();
  EXPECT_EQ(CloudRecord()->TotalStars, 8);
  EXPECT_EQ(CloudMeta().revision, 2u);
}

TEST_F(CloudSync, SameAccountWithAnEmptyCloudUploadsNothing) {
  Start("a");
  Sync();
  driver.Call("GooglePlayGame", "SignOut", nullptr);
  // The cloud is emptied while the device still remembers ann. That memory is the difference from
  // a first sign-in, where an empty cloud receives the local record.
  std::filesystem::remove_all(CloudDir());
  Sync();
  // Revision 0 stands for an account without a saved game.
  EXPECT_EQ(CloudMeta().revision, 0u);
  EXPECT_EQ(Cloud()["storedAccount"], "ann");
}

TEST_F(CloudSync, AnotherAccountReplacesTheLocalRecordWhateverTheStars) {
  Start("a", "bob");
  SetProgress(20, 500);
  Sync();
  // The case depends on this. With no remembered account the stars would decide, and 20 against 3
  // would upload the local record instead of replacing it.
  ASSERT_EQ(Cloud()["storedAccount"], "bob");
  PutCloud(CloudCopy(3, 7), "ann");
  Start("a", "ann");
  Sync();
  EXPECT_EQ(Local().TotalStars, 3);
  EXPECT_EQ(Local().Golds, 7);
  EXPECT_EQ(Cloud()["storedAccount"], "ann");
  EXPECT_EQ(CloudMeta("ann").revision, 1u) << "nothing is uploaded";
  ASSERT_EQ(Kept("a").size(), 1u);
  EXPECT_EQ(SaveFileRecord(Kept("a")[0])->Golds, 500);
}

TEST_F(CloudSync, AnotherAccountWithAnEmptyCloudKeepsTheLocalRecordAndUploadsNothing) {
  Start("a", "bob");
  SetProgress(20, 500);
  Sync();
  Start("a", "ann");
  Sync();
  EXPECT_EQ(Local().Golds, 500);
  // The progress was made under bob, so it is not copied into ann's empty cloud, though ann
  // becomes the remembered account.
  EXPECT_EQ(CloudMeta("ann").revision, 0u);
  EXPECT_EQ(Cloud()["storedAccount"], "ann");
}

TEST_F(CloudSync, NewerDataVersionChangesNothingAndTheNextSignInChecksAgain) {
  Start("a");
  SetProgress(5, 10);
  // The arguments are 50 stars, 1 gold and data version 2. By stars alone this copy would win over
  // the local 5, so only the version can hold it back.
  PutCloud(CloudCopy(50, 1, 2));
  const Bytes before = ReadFile(SaveFile("a"));
  Sync();
  const Json cloud = Cloud();
  EXPECT_TRUE(cloud["needUpdate"].get<bool>());
  // The account is not remembered after a refused copy, so the next sign-in is still judged as a
  // first one.
  EXPECT_EQ(cloud["storedAccount"], "");
  EXPECT_EQ(Local().Golds, 10);
  EXPECT_EQ(ReadFile(SaveFile("a")), before);
  EXPECT_EQ(CloudMeta().revision, 1u) << "nothing is uploaded";

  driver.Call("GooglePlayGame", "SignOut", nullptr);
  // The same copy with version 1 is readable again, and now its 50 stars win.
  PutCloud(CloudCopy(50, 1, 1));
  Sync();
  EXPECT_EQ(Local().TotalStars, 50);
  EXPECT_EQ(Cloud()["storedAccount"], "ann");
}

TEST_F(CloudSync, FailedSignInOpenOrReadChangesNothing) {
  // The flag is the expected signed-in state: a failed open or read comes after the sign-in has
  // succeeded, so the player stays signed in.
  const std::pair<const char*, bool> cases[] = {{"signin", false}, {"open", true}, {"read", true}};
  for (auto [fail, signedIn] : cases) {
    SCOPED_TRACE(fail);
    GameApp::Stop();
    // Both directories are removed after the game has stopped, so that no case inherits an account
    // or a save file from the one before.
    std::filesystem::remove_all(CloudDir());
    std::filesystem::remove_all(DataDir("a"));
    Start("a", "ann", fail);
    // The cloud copy has far more stars than the local record, so a sync that went through would
    // change the 10 gold and be noticed.
    PutCloud(CloudCopy(50, 1));
    SetProgress(5, 10);
    const Bytes before = ReadFile(SaveFile("a"));
    Sync();
    EXPECT_EQ(Cloud()["signedIn"].get<bool>(), signedIn);
    EXPECT_EQ(Local().Golds, 10);
    EXPECT_EQ(ReadFile(SaveFile("a")), before);
    EXPECT_EQ(Cloud()["storedAccount"], "");
    EXPECT_EQ(CloudMeta().revision, 1u);
  }
}

TEST_F(CloudSync, FailedUploadKeepsThePreviousMetadata) {
  Start("a", "ann", "commit");
  Sync();
  EXPECT_EQ(LogCount("*** GooglePlayGame: SaveGame status = NetworkError"), 1);
  // The sign-in and the opening work here and only the commit fails, so the cloud and the opened
  // game both stay at revision 0.
  EXPECT_EQ(CloudMeta().revision, 0u);
  EXPECT_EQ(Cloud()["game"]["revision"], 0);
}

TEST_F(CloudSync, StartUpSignsInOnlyAfterTheAutomaticSignInWasTurnedOn) {
  Start("a");
  // No Sync is called, so being idle means that the start has made whatever cloud requests it
  // makes by itself.
  ASSERT_TRUE(driver.Until("cloud_idle", 5).ok);
  EXPECT_FALSE(Cloud()["signedIn"].get<bool>()) << "\"usegoogleplay\" absent: no automatic sign-in";
  Sync();
  Start("a");
  ASSERT_TRUE(driver.Until("cloud_idle", 5).ok);
  EXPECT_TRUE(Cloud()["signedIn"].get<bool>());
  // Signing out also turns the automatic sign-in off, and the last start shows that this is
  // remembered across runs.
  driver.Call("GooglePlayGame", "SignOut", nullptr);
  Start("a");
  ASSERT_TRUE(driver.Until("cloud_idle", 5).ok);
  EXPECT_FALSE(Cloud()["signedIn"].get<bool>());
}

}  // namespace
