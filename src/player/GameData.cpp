// GameData's life, the record load with its new-player defaults and day rollover, the save file,
// the cloud copy's compression and reconciliation, and the device settings. The economy and
// progression operations are in the GameData*.cpp files beside this one.
#include "player/GameData.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/Configure.h"
#include "data/AtomicFile.h"
#include "data/CloudPayload.h"
#include "data/SaveEnvelope.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "platform/SystemClock.h"

engine::Handle<GameData> GameData::instance;
std::string GameData::filename = "playerdata";
bool GameData::needUpdate = false;

namespace {

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// "<save file>.<why>-YYYYMMDD-HHMMSS", with "-2", "-3"... when that name is taken already.
std::string StampedName(const std::string& savePath, const std::string& why) {
  const platform::LocalDateTime t = platform::SystemClock::NowLocal();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  const std::string base = savePath + "." + why + "-" + stamp;
  std::string name = base;
  for (int n = 2; std::filesystem::exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

// ---- Object life ----

void GameData::Awake() { engine::KeepSingleton(*this, instance); }

void GameData::OnDestroy() { engine::ForgetSingleton(*this, instance); }

MsgNowLevel& GameData::NowLevel() {
  static MsgNowLevel scratch;  // only in a scene built without the player data
  if (!instance || !instance->playerData) return scratch;
  MsgPlayer& record = *instance->playerData;
  if (!record.LevelInfo) record.LevelInfo.emplace();
  return *record.LevelInfo;
}

// ---- Load ----

bool GameData::GetPlayerData() {
  std::optional<std::vector<uint8_t>> bytes = GetFile();
  if (!bytes || !DecodeInto(*bytes)) {
    // Never overwrite a file the player may still need: move it aside, then go on from the last
    // good copy or, failing that, from a new player.
    KeepAside();
    if (!RecoverFromBackup()) {
      playerData.emplace();
      playerData->LevelInfo.emplace();
    }
  }
  playerData->DataVersion = DataVersion;
  ApplyNewPlayerDefaults();
  const bool rolledOver = RollOverDay();
  if (playerData->LevelInfo->LevelUnlock == 0) playerData->LevelInfo->LevelUnlock = 1;
  ApplyBallShape();
  // One write for the whole load, so the backup keeps the record from before this start.
  SavePlayerData();
  return rolledOver;
}

bool GameData::DecodeInto(const std::vector<uint8_t>& bytes) {
  MsgPlayer record;
  record.LevelInfo.emplace();
  const int err = record.Unmarshal(bytes, 0, static_cast<int>(bytes.size()));
  if (err < 0) {
    engine::Log::Error("GetPlayerData Unmarshal err " + std::to_string(err));
    return false;
  }
  playerData = std::move(record);
  return true;
}

// Sub-records present, at least one skin, three goods counts: what every other part relies on.
void GameData::ApplyNewPlayerDefaults() {
  MsgPlayer& p = *playerData;
  if (!p.SevenLogin) p.SevenLogin.emplace();
  if (!p.Vip) p.Vip.emplace();
  if (!p.LevelInfo) p.LevelInfo.emplace();
  if (p.BallList.empty()) {
    p.BallList = {1};
    p.BallShape = 1;
  }
  if (p.GoodsCount.empty()) p.GoodsCount.assign(Configure::GOODS_MAX_COUNT, Configure::GoodsDefaultCount);
}

// A new day clears the daily missions and moves the login run on; NowDays only moves forward,
// so a clock set back rolls nothing over.
bool GameData::RollOverDay() {
  MsgPlayer& p = *playerData;
  const int today = GetNowDays();
  if (p.NowDays >= today) return false;
  p.Missions.Clear();
  for (const auto& [id, mission] : Configure::missionCfg) p.Missions.Set(id, MsgState{});
  MsgSevenLogin& login = *p.SevenLogin;
  if (static_cast<int64_t>(today) - p.NowDays >= 2) {
    login.LastDays = 0;
    login.RewardDays = 0;
  } else if (++login.LastDays >= 8) {
    login.LastDays = 1;
    login.RewardDays = 0;
  }
  p.NowDays = today;
  return true;
}

// ---- Save file ----

std::string GameData::SavePath() { return engine::Engine::config().dataDir + "/" + filename; }

std::string GameData::BackupPath() { return SavePath() + ".bak"; }

std::optional<std::vector<uint8_t>> GameData::GetFile() {
  const std::string path = SavePath();
  if (!std::filesystem::exists(path)) return std::vector<uint8_t>{};
  return ReadEnvelope(path);
}

std::optional<std::vector<uint8_t>> GameData::ReadEnvelope(const std::string& path) {
  std::optional<std::vector<uint8_t>> file = ReadWholeFile(path);
  if (!file) {
    engine::Log::Error("GetPlayerData cannot read " + path);
    return std::nullopt;
  }
  SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(*file);
  if (!envelope.ok()) {
    engine::Log::Error("GetPlayerData cannot read " + path + ": " + envelope.error);
    return std::nullopt;
  }
  return std::move(envelope.record);
}

void GameData::KeepAside() {
  const std::string path = SavePath();
  if (!std::filesystem::exists(path)) return;
  const std::string kept = StampedName(path, "corrupt");
  std::error_code ec;
  std::filesystem::rename(path, kept, ec);
  if (ec) {
    // A rename can fail where a copy still works (another device, odd permissions).
    ec.clear();
    std::filesystem::copy_file(path, kept, ec);
  }
  if (ec) {
    saveBlocked_ = true;
    engine::Log::Error("GetPlayerData cannot keep " + path + " aside (" + ec.message() +
                       "); this run will not save, so the file stays as it is");
    return;
  }
  engine::Log::Warning("GetPlayerData kept the unreadable save file as " + kept);
}

bool GameData::RecoverFromBackup() {
  const std::string path = BackupPath();
  if (!std::filesystem::exists(path)) return false;
  std::optional<std::vector<uint8_t>> bytes = ReadEnvelope(path);
  if (!bytes || !DecodeInto(*bytes)) return false;
  engine::Log::Warning("GetPlayerData went on from the last good copy " + path);
  return true;
}

void GameData::SavePlayerData() {
  if (!playerData) {
    engine::Log::Error("SavePlayerData before the record was loaded; nothing written");
    return;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(playerData->Size()));
  const int end = playerData->MarshalTo(bytes, 0);
  if (end < 0) {
    engine::Log::Error("LocalUploadGoogle MarshalTo err " + std::to_string(end));
    return;
  }
  SaveFile(bytes);
}

bool GameData::SaveFile(const std::vector<uint8_t>& bytes) {
  if (saveBlocked_) return false;
  return AtomicFile::Write(SavePath(), SaveEnvelope::Write(bytes), BackupPath());
}

// ---- Cloud copy ----

std::vector<uint8_t> GameData::CompressData(const std::vector<uint8_t>& bytes) {
  return CloudPayload::Compress(bytes);
}

std::optional<std::vector<uint8_t>> GameData::DecompressData(const std::vector<uint8_t>& bytes) {
  std::string error;
  std::optional<std::vector<uint8_t>> record = CloudPayload::Decompress(bytes, error);
  if (!record) engine::Log::Error("DecompressData err: " + error);
  return record;
}

std::vector<uint8_t> GameData::LocalUploadGoogle() {
  if (!playerData) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(playerData->Size()));
  const int end = playerData->MarshalTo(bytes, 0);
  if (end < 0) {
    engine::Log::Error("LocalUploadGoogle MarshalTo err " + std::to_string(end));
    return {};
  }
  return CompressData(bytes);
}

int GameData::GoogleCoverLocal(const std::vector<uint8_t>& data, bool isCover) {
  if (data.empty()) return 0;
  std::optional<std::vector<uint8_t>> bytes = DecompressData(data);
  if (!bytes) return -1;
  MsgPlayer cloud;
  const int err = cloud.Unmarshal(*bytes, 0, static_cast<int>(bytes->size()));
  if (err < 0) {
    engine::Log::Error("GoogleCoverLocal Unmarshal err " + std::to_string(err));
    return 1;
  }
  if (DataVersion < cloud.DataVersion) return 2;
  if (playerData && cloud.TotalStars < playerData->TotalStars && !isCover) return 1;
  // The replaced progress stays on disk, so a sign-in that took the wrong record can be undone.
  if (!KeepBeforeCloud()) return -1;
  // Taken as it came: the load's defaults, rollover and skin wait for the next start.
  playerData = std::move(cloud);
  SaveFile(*bytes);
  return 0;
}

bool GameData::KeepBeforeCloud() {
  const std::string path = SavePath();
  if (!std::filesystem::exists(path)) return true;
  const std::string kept = StampedName(path, "before-cloud");
  std::error_code ec;
  std::filesystem::copy_file(path, kept, ec);
  if (ec) {
    engine::Log::Error("GoogleCoverLocal cannot keep " + path + " aside (" + ec.message() +
                       "); the cloud record is not taken");
    return false;
  }
  engine::Log::Info("GoogleCoverLocal kept the local save file as " + kept);
  return true;
}

// ---- Device settings ----

bool GameData::IsPlayAudio() {
  return !engine::SettingsStore::HasKey("playaudio") || engine::SettingsStore::GetInt("playaudio") == 1;
}

void GameData::SetPlayAudio(int state) { engine::SettingsStore::SetInt("playaudio", state); }

bool GameData::IsUseGooglePlay() { return engine::SettingsStore::GetInt("usegoogleplay", 0) == 1; }

void GameData::SetUseGooglePlay(int state) { engine::SettingsStore::SetInt("usegoogleplay", state); }

std::string GameData::GetGMail() { return engine::SettingsStore::GetString("gmail", ""); }

void GameData::SetGMail(const std::string& gmail) { engine::SettingsStore::SetString("gmail", gmail); }

bool GameData::IsEvaluate() { return playerData->Evaluate; }

void GameData::SetEvaluate() {
  playerData->Evaluate = true;
  SavePlayerData();
}
