#pragma once
// A game process reduced to its start scene's data objects: a fresh engine over a temporary data
// directory and a small set of tables, a fixed local clock, and GameData plus Configure started
// the way the start scene starts them, the record loaded once the tables are read. Restart() ends
// the "process" and starts a new one on the same data directory, so a test can run over several
// simulated days.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/Configure.h"
#include "data/AtomicFile.h"
#include "data/SaveEnvelope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/SystemClock.h"
#include "player/GameData.h"

namespace qztest {

// Missions 1 to 5 with 5 before 4, so that table order and id order differ.
inline constexpr const char* kMissionTable =
    "Id|Title|Desc|Num|AddGolds\n"
    "1|Share the game|Share X times|1|10\n"
    "2|Watch an ad|Watch X ads|3|20\n"
    "3|Win levels|Win X levels|2|30\n"
    "5|Stay a while|Play X minutes|10|50\n"
    "4|Collect stars|Collect X stars|9|40";

inline constexpr const char* kAchievementTable =
    "TypeId|Title|Desc|Tiers\n"
    "1|Play time|Play X minutes|101:10:5;102:50:10;103:100:20\n"
    "2|Bricks|Break X bricks|201:10:5;202:50:10;203:100:20\n"
    "6|Skins|Own X skins|601:1:5;602:3:10\n"
    "11|Gold sight|Use the gold sight X times|1101:1:5;1102:5:10\n"
    "4|Extra balls|Get extra balls X times|401:1:5";

inline constexpr const char* kBallTable =
    "BallId|Name|GetType|GetVal|Pic|Hurt|ScoreAddition|OriginalVal|Note|Discountlabel\n"
    "1|Classic|1|0|ball1|1|0||free|\n"
    "2|Ember|4|500|ball2|2|10|800|first ladder step|-40%\n"
    "3|Comet|4|900|ball3|3|25||second step|";

inline constexpr const char* kLanguageTable = "Shop|Laden|Boutique";

/// "2024-03-10 12:00:00", the day every test starts on.
inline constexpr const char* kStartClock = "2024-03-10 12:00:00";

class GameDataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qz-gamedata-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "assets/Config");
    std::filesystem::create_directories(root_ / "data");
    WriteTable("mission", kMissionTable);
    WriteTable("achievement", kAchievementTable);
    WriteTable("shop_ball", kBallTable);
    WriteTable("language", kLanguageTable);
    ASSERT_TRUE(platform::SystemClock::SetFixed(kStartClock));
    engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
  }

  void TearDown() override {
    AtomicFile::SetCrashAfterBytes(std::nullopt);
    StopProcess();
    engine::Log::SetSink({});
    platform::SystemClock::UseRealClock();
    std::filesystem::remove_all(root_);
  }

  /// A new process: a fresh engine, then GameData and Configure created and started, which reads
  /// the tables and then, as the start scene hands over, loads and saves the record.
  void StartProcess() {
    GameData::instance.reset();
    Configure::instance.reset();
    GameData::needUpdate = false;
    engine::EngineConfig config;
    config.assetsDir = (root_ / "assets").string();
    config.dataDir = dataDir();
    config.randomSeed = 1;
    engine::Engine::Init(config);
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    engine::GameObject::Create("Configure")->AddComponent<Configure>()->onTablesRead = [] {
      GameData::instance->GetPlayerData();
    };
    engine::Engine::Tick(0);
    ASSERT_TRUE(GameData::instance);
    ASSERT_TRUE(GameData::instance->playerData);
    GameData::FlushSave();  // the load's save is on disk, as a start leaves it a frame later
  }

  void StopProcess() {
    if (engine::Engine::IsInitialized()) engine::Engine::Shutdown();
    GameData::instance.reset();
    Configure::instance.reset();
  }

  void Restart() {
    StopProcess();
    StartProcess();
  }

  /// Moves the fixed clock on by whole days (negative: set back).
  static void AdvanceDays(int days) { platform::SystemClock::Advance(days * 86400.0); }

  GameData& data() { return *GameData::instance; }
  MsgPlayer& record() { return *GameData::instance->playerData; }

  std::string dataDir() const { return (root_ / "data").string(); }
  std::string savePath() const { return dataDir() + "/playerdata"; }

  static std::vector<uint8_t> ReadBytes(const std::string& path) {
    GameData::FlushSave();  // the frame's save is on the writer thread until then
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static std::vector<uint8_t> Encode(const MsgPlayer& record) {
    std::vector<uint8_t> bytes(static_cast<size_t>(record.Size()));
    EXPECT_EQ(record.MarshalTo(bytes, 0), static_cast<int>(bytes.size()));
    return bytes;
  }

  /// The record the save file holds now, read the way a new process would read it.
  MsgPlayer SavedRecord() const {
    SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(ReadBytes(savePath()));
    EXPECT_TRUE(envelope.ok()) << envelope.error;
    MsgPlayer saved;
    EXPECT_EQ(saved.Unmarshal(envelope.record, 0, static_cast<int>(envelope.record.size())), 0);
    return saved;
  }

  /// Puts a save file in place before a process starts, as an earlier run would have left it.
  void WriteSaveFile(const MsgPlayer& record) const { WriteBytes(savePath(), SaveEnvelope::Write(Encode(record))); }

  /// Changes the live record without saving it: a later save shows up as TotalStars 4242 in the
  /// file, so a test can tell whether an operation marked the record for saving.
  void MarkUnsaved() {
    GameData::FlushSave();  // a save still due from before the mark would carry it
    record().TotalStars = 4242;
  }
  bool SavedSinceMark() const { return SavedRecord().TotalStars == 4242; }

  bool Logged(const std::string& line) const {
    return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
  }

  /// The day number of kStartClock: whole days from 2020-01-01.
  static int StartDay() {
    using namespace std::chrono;
    return (sys_days{2024y / 3 / 10} - sys_days{2020y / 1 / 1}).count();
  }

  std::vector<std::string> logLines;

 private:
  void WriteTable(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "assets/Config" / name, std::ios::binary) << text;
  }

  std::filesystem::path root_;
};

}  // namespace qztest
