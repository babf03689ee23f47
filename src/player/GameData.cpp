// GameData's life, the record load with its new-player defaults and day rollover, the save file,
// the cloud copy's compression and reconciliation, and the device settings. The economy and
// progression operations are in the GameData*.cpp files beside this one.
#include "player/GameData.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "config/Configure.h"
#include "data/AtomicFile.h"
#include "data/CloudPayload.h"
#include "data/LevelBests.h"
#include "data/SaveEnvelope.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"
#include "engine/core/Log.h"
#include "engine/files/FileContents.h"
#include "engine/files/FileWrites.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "platform/SystemClock.h"

engine::Handle<GameData> GameData::instance;
std::string GameData::filename = "playerdata";
bool GameData::needUpdate = false;

namespace {

// "<file>.<kind>-YYYYMMDD-HHMMSS", with "-2", "-3"... when that name is taken already.
std::string AsideName(const std::string& path, const char* kind) {
  const platform::LocalDateTime t = platform::SystemClock::NowLocal();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  const std::string base = path + "." + kind + "-" + stamp;
  std::string name = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::is_symlink(name, ec); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

GameData::SaveTrouble TroubleOf(int errorNumber) {
  switch (errorNumber) {
    case 0: return GameData::SaveTrouble::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return GameData::SaveTrouble::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return GameData::SaveTrouble::ReadOnly;
    default: return GameData::SaveTrouble::Other;
  }
}

}  // namespace

// ---- Object life ----

void GameData::Awake() { engine::KeepSingleton(*this, instance); }

void GameData::OnDestroy() {
  FlushSave();
  engine::ForgetSingleton(*this, instance);
}

MsgNowLevel& GameData::NowLevel() {
  static MsgNowLevel scratch;  // only in a scene built without the player data
  if (!instance || !instance->playerData) return scratch;
  MsgPlayer& record = *instance->playerData;
  if (!record.LevelInfo) record.LevelInfo.emplace();
  return *record.LevelInfo;
}

// ---- Load ----

bool GameData::GetPlayerData() {
  LoadRecord();
  playerData->DataVersion = DataVersion;
  ApplyNewPlayerDefaults();
  const bool rolledOver = RollOverDay();
  if (playerData->LevelInfo->LevelUnlock == 0) playerData->LevelInfo->LevelUnlock = 1;
  ApplyBallShape();
  // One write for the whole load, so the backup keeps the record from before this start.
  SavePlayerData();
  return rolledOver;
}

// Never overwrite a file the player may still need: an unreadable save file is moved aside, and
// the last good copy is tried whenever the save file is missing or unreadable, before a new player.
void GameData::LoadRecord() {
  const std::string path = SavePath();
  const engine::FileContents file = engine::FileContents::Read(path);
  if (file.ok() && DecodeFile(path, file.bytes)) return;
  if (!file.ok() && !file.missing()) engine::Log::Error("GetPlayerData cannot read " + path + ": " + file.error);
  if (!file.missing()) KeepAside(path, "save file");
  if (RecoverFromBackup(file.missing() ? "the save file is missing" : "the save file is unreadable")) return;
  playerData.emplace();
  playerData->LevelInfo.emplace();
}

bool GameData::DecodeFile(const std::string& path, const std::vector<uint8_t>& file) {
  SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(file);
  if (!envelope.ok()) {
    engine::Log::Error("GetPlayerData cannot read " + path + ": " + envelope.error);
    return false;
  }
  if (!DecodeInto(envelope.record)) return false;
  if (playerData->DataVersion > DataVersion) KeepNewerAside(path);
  return true;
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
  FlushSave();
  const std::string path = SavePath();
  const engine::FileContents file = engine::FileContents::Read(path);
  if (file.missing()) return std::vector<uint8_t>{};
  if (!file.ok()) {
    engine::Log::Error("GetPlayerData cannot read " + path + ": " + file.error);
    return std::nullopt;
  }
  SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(file.bytes);
  if (!envelope.ok()) {
    engine::Log::Error("GetPlayerData cannot read " + path + ": " + envelope.error);
    return std::nullopt;
  }
  return std::move(envelope.record);
}

void GameData::KeepAside(const std::string& path, const std::string& what) {
  const std::string kept = AsideName(path, "corrupt");
  std::error_code ec;
  std::filesystem::rename(path, kept, ec);
  if (ec && !std::filesystem::is_directory(path)) {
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
  engine::Log::Warning("GetPlayerData kept the unreadable " + what + " as " + kept);
}

// A newer game may store more than this one knows: its file stays whole beside the rewrite.
void GameData::KeepNewerAside(const std::string& path) {
  const std::string kept = AsideName(path, "newer");
  std::error_code ec;
  std::filesystem::copy_file(path, kept, ec);
  if (ec) {
    saveBlocked_ = true;
    engine::Log::Error("GetPlayerData: " + path + " comes from a newer game (DataVersion " +
                       std::to_string(playerData->DataVersion) + ") and cannot be copied aside (" + ec.message() +
                       "); this run will not save, so the file stays as it is");
    return;
  }
  engine::Log::Warning("GetPlayerData: " + path + " comes from a newer game (DataVersion " +
                       std::to_string(playerData->DataVersion) + "); kept it as " + kept +
                       " before saving it as version " + std::to_string(DataVersion));
}

bool GameData::RecoverFromBackup(const std::string& why) {
  const std::string path = BackupPath();
  const engine::FileContents file = engine::FileContents::Read(path);
  if (file.missing()) return false;
  if (file.ok() && DecodeFile(path, file.bytes)) {
    engine::Log::Warning("GetPlayerData went on from the last good copy " + path + " (" + why + ")");
    return true;
  }
  if (!file.ok()) engine::Log::Error("GetPlayerData cannot read " + path + ": " + file.error);
  // The next save would replace it: keep it for whoever can still read it.
  KeepAside(path, "last good copy");
  return false;
}

// A bomb that breaks fifty bricks changes the record a hundred times in one frame: the frame's end
// encodes it once and the disk work happens off the main loop.
void GameData::SavePlayerData() {
  if (!playerData) {
    engine::Log::Error("SavePlayerData before the record was loaded; nothing written");
    return;
  }
  if (saveBlocked_) return;
  engine::FileWrites::MarkDue(SavePath(), [self = engine::Handle<GameData>(this)] {
    if (self) self->WriteRecord();
  });
}

void GameData::FlushSave() { engine::FileWrites::Flush(); }

void GameData::WriteRecord() {
  if (!playerData || saveBlocked_) return;
  std::vector<uint8_t> bytes(static_cast<size_t>(playerData->Size()));
  const int end = playerData->MarshalTo(bytes, 0);
  if (end < 0) {
    engine::Log::Error("SavePlayerData MarshalTo err " + std::to_string(end));
    return;
  }
  QueueWrite(bytes);
}

std::shared_ptr<AtomicFile::Outcome> GameData::QueueWrite(const std::vector<uint8_t>& bytes) {
  auto outcome = std::make_shared<AtomicFile::Outcome>();
  auto write = [outcome, path = SavePath(), backup = BackupPath(), file = SaveEnvelope::Write(bytes)] {
    *outcome = AtomicFile::Write(path, file, backup);
  };
  auto done = [outcome, self = engine::Handle<GameData>(this)] {
    if (self) self->ReportSave(*outcome);
  };
  engine::FileWrites::Submit(SavePath(), {std::move(write), std::move(done)});
  return outcome;
}

bool GameData::SaveFile(const std::vector<uint8_t>& bytes) {
  if (saveBlocked_) return false;
  engine::FileWrites::Unmark(SavePath());  // these bytes are newer than the live record's last save
  const std::shared_ptr<AtomicFile::Outcome> outcome = QueueWrite(bytes);
  FlushSave();
  return outcome->ok();
}

// A failing save is logged once with its reason, and again only when the reason changes or saving
// works again: a full disk would otherwise log on every turn.
void GameData::ReportSave(const AtomicFile::Outcome& outcome) {
  if (!outcome.backupError.empty()) engine::Log::Error(outcome.backupError);
  if (outcome.errorNumber == saveErrorNumber_) return;
  if (outcome.ok()) {
    engine::Log::Info("SavePlayerData: saving works again (" + SavePath() + ")");
  } else {
    engine::Log::Error("SavePlayerData cannot save the progress: " + outcome.error +
                       "; the game goes on and tries again at every change");
  }
  saveErrorNumber_ = outcome.errorNumber;
}

GameData::SaveTrouble GameData::GetSaveTrouble() const {
  return saveBlocked_ ? SaveTrouble::Other : TroubleOf(saveErrorNumber_);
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
  if (playerData && cloud.TotalStars < playerData->TotalStars && !isCover) {
    // The copy that is kept still learns the other device's higher best scores.
    if (LevelBests::Merge(playerData->LevelBestScore, cloud.LevelBestScore)) SavePlayerData();
    return 1;
  }
  FlushSave();  // the copy kept aside must hold the progress the cloud record replaces
  // The replaced progress stays on disk, so a sign-in that took the wrong record can be undone.
  if (!KeepBeforeCloud()) return -1;
  // Another account's record is another player's; this player's two copies keep each level's higher best.
  const bool bestsRose = playerData && !isCover && LevelBests::Merge(cloud.LevelBestScore, playerData->LevelBestScore);
  // Otherwise taken as it came: the load's defaults, rollover and skin wait for the next start.
  playerData = std::move(cloud);
  if (!bestsRose) {
    SaveFile(*bytes);
    return 0;
  }
  SavePlayerData();
  return 1;
}

bool GameData::KeepBeforeCloud() {
  const std::string path = SavePath();
  if (!std::filesystem::exists(path)) return true;
  const std::string kept = AsideName(path, "before-cloud");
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
