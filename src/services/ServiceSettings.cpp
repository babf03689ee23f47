/*
 * Builds the deployment settings by laying stored values over the compiled-in defaults. Load walks
 * a table that ties each store key to a string member, so one loop serves them all, and a new
 * setting needs a member in the struct and a row here. Each call reads the store afresh and
 * returns its own copy.
 */
#include "services/ServiceSettings.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"

namespace {

struct Key {
  const char* name;
  // A member pointer rather than an address, so the constant table can be applied to whichever
  // ServiceSettings object Load is filling.
  std::string ServiceSettings::*field;
};

constexpr Key kKeys[] = {
    {"ads_app_id", &ServiceSettings::adsAppId},
    {"ads_banner_unit", &ServiceSettings::bannerUnitId},
    {"ads_interstitial_unit", &ServiceSettings::interstitialUnitId},
    {"ads_item_unit", &ServiceSettings::itemUnitId},
    {"ads_for_gold_unit", &ServiceSettings::forGoldUnitId},
    {"ads_login_rate_unit", &ServiceSettings::loginRateUnitId},
    {"ads_shop_gold_unit", &ServiceSettings::shopGoldUnitId},
    {"store_page", &ServiceSettings::storePage},
    {"maker_page", &ServiceSettings::makerPage},
    {"cloud_package_id", &ServiceSettings::packageId},
    {"cloud_leaderboard", &ServiceSettings::leaderboardId},
    {"cloud_stars_leaderboard", &ServiceSettings::starsLeaderboardId},
    {"analytics_app_key", &ServiceSettings::analyticsAppKey},
    {"analytics_channel", &ServiceSettings::analyticsChannel},
};

}  // namespace

ServiceSettings ServiceSettings::Load() {
  ServiceSettings settings;
  if (!engine::Engine::IsInitialized()) return settings;
  for (const Key& key : kKeys) {
    if (!engine::SettingsStore::HasKey(key.name)) continue;
    std::string value = engine::SettingsStore::GetString(key.name);
    if (value.empty()) {
      // Both services read the settings; the fault is told once.
      static std::set<std::string> told;
      // insert reports true only the first time a key is added, so later loads stay silent. The
      // field still holds its default here, which is the value the message prints.
      if (told.insert(key.name).second)
        engine::Log::Warning(std::string("settings ") + key.name + " is empty; using " + settings.*key.field);
      continue;
    }
    settings.*key.field = std::move(value);
  }
  return settings;
}
