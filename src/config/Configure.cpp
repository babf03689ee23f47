#include "config/Configure.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsStore.h"

engine::Handle<Configure> Configure::instance;

namespace {

// The text of a table resource; a missing one is logged with the table's prefix and reads as
// nothing, so that table stays empty and the others are still read.
std::optional<std::string> LoadTableText(const char* path, std::string_view errorPrefix) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) engine::Log::Error(std::string(errorPrefix) + "missing resource " + path);
  return text;
}

}  // namespace

void Configure::Awake() { engine::KeepSingleton(*this, instance); }

void Configure::Start() {
  LoadTables();
  if (onTablesRead) onTablesRead();
}

void Configure::LoadTables() {
  auto language = LoadTableText(kLanguagePath, "read language config error ");
  LanguageDic = language ? LanguageTable::Read(*language) : LanguageMap{};
  auto achievement = LoadTableText(kAchievementPath, ConfigTableReader::kAchievementError);
  achieveCfg = achievement ? ConfigTableReader::ReadAchievement(*achievement) : AchieveTable{};
  auto mission = LoadTableText(kMissionPath, ConfigTableReader::kMissionError);
  missionCfg = mission ? ConfigTableReader::ReadMission(*mission) : MissionTable{};
  auto ball = LoadTableText(kBallPath, ConfigTableReader::kBallError);
  ballCfg = ball ? ConfigTableReader::ReadBall(*ball) : BallTable{};
}

std::string Configure::GetLanguageTxt(const std::string& str) const {
  return LanguageTable::Lookup(LanguageDic, str, GetLanguage());
}

std::string Configure::GetLanguageTxtOr(const std::string& key, const std::string& fallback) const {
  return LanguageTable::LookupOr(LanguageDic, key, fallback, GetLanguage());
}

// A change of the stored setting by other means is not seen until the next process.
int Configure::GetLanguage() const {
  if (languageId_ == -1) languageId_ = engine::SettingsStore::GetInt("language", 0);
  return languageId_;
}

void Configure::SetLanguage(int val) {
  languageId_ = val;
  engine::SettingsStore::SetInt("language", val);
}

const std::vector<AchiebeInfo>* Configure::GetAchieveByType(int tid) {
  auto it = achieveCfg.find(tid);
  if (it == achieveCfg.end()) {
    engine::Log::Error("get achievement config error " + std::to_string(tid));
    return nullptr;
  }
  return &it->second.List;
}
