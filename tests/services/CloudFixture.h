#pragma once
// Two devices of one player: the real game started headless on a data directory of its own
// ("a", "b"...) and a cloud directory they share, one device at a time, with an instant cloud
// service signed in as the account given. Reads the local record, the save file, the files kept
// aside, and the cloud's copy straight from the cloud directory; collects every log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "data/CloudPayload.h"
#include "data/MsgPlayer.h"
#include "data/SaveEnvelope.h"
#include "engine/core/Log.h"
#include "platform/cloud/CloudStore.h"
#include "player/GameData.h"
#include "services/GooglePlayGame.h"

class CloudFixture : public ::testing::Test {
 protected:
  using Json = Driver::Json;
  using Bytes = std::vector<uint8_t>;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(::testing::TempDir()) /
            (std::string("qz_cloud_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(root_);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      logLines.push_back(line);
      if (level != engine::LogLevel::Info) problems.push_back(line);
    });
  }

  void TearDown() override {
    GameApp::Stop();
    engine::Log::SetSink({});
    std::filesystem::remove_all(root_);
  }

  /// Starts device `device` in level 1 or the endless mode (stopping the one running); account
  /// empty: the device holds none.
  void Start(const std::string& device, const std::string& account = "ann", const std::string& fail = "",
             double latency = 0, bool endless = false) {
    GameApp::Stop();
    GameData::needUpdate = false;
    AppOptions options;
    options.headless = true;
    options.dataDir = DataDir(device).string();
    options.assetsDir = QZ_ASSETS_DIR;
    options.seed = 5;
    if (endless) {
      options.endless = true;
    } else {
      options.level = 1;
    }
    options.ads.fillRate = 1;
    options.ads.latencySeconds = 0;
    options.cloud.dir = CloudDir().string();
    if (!account.empty()) options.cloud.account = account;
    options.cloud.latencySeconds = latency;
    if (!fail.empty()) options.cloud.fail = fail;
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(GooglePlayGame::instance) << "the start scene made no GooglePlayGame";
  }

  /// Signs in and waits until the sync's last answer has come.
  void Sync() {
    driver.Call("GooglePlayGame", "SignIn", nullptr);
    ASSERT_TRUE(driver.Until("cloud_idle", 10).ok);
  }
  Json Cloud() { return driver.State()["cloud"]; }

  std::filesystem::path DataDir(const std::string& device) const { return root_ / device; }
  std::filesystem::path CloudDir() const { return root_ / "cloud"; }
  platform::CloudStore Store() const { return platform::CloudStore(CloudDir().string()); }

  static MsgPlayer& Local() { return *GameData::instance->playerData; }
  /// Sets the running device's stars and coins and saves.
  static void SetProgress(int stars, int golds) {
    Local().TotalStars = stars;
    Local().Golds = golds;
    GameData::instance->SavePlayerData();
  }

  static Bytes Encode(const MsgPlayer& record) {
    Bytes bytes(static_cast<size_t>(record.Size()));
    record.MarshalTo(bytes, 0);
    return bytes;
  }
  static std::optional<MsgPlayer> Decode(const Bytes& bytes) {
    MsgPlayer record;
    if (record.Unmarshal(bytes, 0, static_cast<int>(bytes.size())) < 0) return std::nullopt;
    return record;
  }
  static Bytes ReadFile(const std::filesystem::path& path) {
    GameData::FlushSave();  // the frame's save is on the writer thread until then
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  /// The record inside a save file.
  static std::optional<MsgPlayer> SaveFileRecord(const std::filesystem::path& path) {
    SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(ReadFile(path));
    if (!envelope.ok()) return std::nullopt;
    return Decode(envelope.record);
  }
  std::filesystem::path SaveFile(const std::string& device) const { return DataDir(device) / "playerdata"; }
  /// The save files kept aside before a cloud record replaced the local one.
  std::vector<std::filesystem::path> Kept(const std::string& device) const {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(DataDir(device)))
      if (e.path().filename().string().starts_with("playerdata.before-cloud-")) out.push_back(e.path());
    return out;
  }

  /// The account's saved game in the cloud: its metadata (revision 0 when never committed).
  platform::SavedGameMetadata CloudMeta(const std::string& account = "ann") const {
    std::string error;
    return Store().Open(account, GooglePlayGame::GOOGLE_DATA_FILE, error).value_or(platform::SavedGameMetadata{});
  }
  std::optional<MsgPlayer> CloudRecord(const std::string& account = "ann") const {
    std::string error;
    std::optional<Bytes> payload = Store().Read(account, GooglePlayGame::GOOGLE_DATA_FILE, error);
    if (!payload) return std::nullopt;
    std::optional<Bytes> record = CloudPayload::Decompress(*payload, error);
    return record ? Decode(*record) : std::nullopt;
  }
  /// Commits raw bytes as the account's saved game, as another device would.
  void PutCloud(const Bytes& payload, const std::string& account = "ann") const {
    std::string error;
    ASSERT_TRUE(Store().EnsureAccount(account, error)) << error;
    const platform::SavedGameMetadata base = CloudMeta(account);
    bool keptOther = false;
    ASSERT_TRUE(Store().Commit(base, {base.totalPlayedMs + 3600000, "other device"}, payload, 0, keptOther, error))
        << error;
  }
  /// A cloud record: the new player's record of the running device with these stars and coins.
  static Bytes CloudCopy(int stars, int golds, int dataVersion = 1) {
    MsgPlayer record = Local();
    record.TotalStars = stars;
    record.Golds = golds;
    record.DataVersion = dataVersion;
    return CloudPayload::Compress(Encode(record));
  }

  int LogCount(const std::string& part) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }

  Driver driver;
  std::vector<std::string> logLines;
  std::vector<std::string> problems;
  std::filesystem::path root_;
};
