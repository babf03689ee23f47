/*
 * Lets the driver observe and steer cloud saves by registering state, conditions and operations.
 * The state answer joins three sources that may each be absent: the CloudService, the
 * GooglePlayGame object and the player's GameData. Operations with arguments check the JSON
 * through StringArg and IntArg, or inline, and throw DriverError for a missing or mistyped one
 * before acting. The return of an operation does not mean the cloud has answered; the pending
 * count and "cloud_idle" tell that.
 */
#include "app/CloudDriverHooks.h"

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "platform/cloud/CloudService.h"
#include "player/GameData.h"
#include "services/GooglePlayGame.h"

using nlohmann::json;
using platform::CloudService;
using platform::CloudStore;
using platform::SavedGameMetadata;

namespace {

// The copy the cloud holds now for the signed-in account, else for the stored one.
json CloudCopy(const CloudService& service, const std::string& stored) {
  // While signed in, the service's account wins even when the stored one differs.
  const std::string account = service.IsAuthenticated() ? service.UserId() : stored;
  // A name that fails this check gives null before the store is asked.
  if (!CloudStore::IsValidName(account)) return nullptr;
  std::string error;
  std::optional<SavedGameMetadata> meta = service.store().Open(account, GooglePlayGame::GOOGLE_DATA_FILE, error);
  // Revision 0 is treated as no copy, the same as a failed open. The error text is not passed on,
  // so the two look alike to the driver.
  if (!meta || meta->revision == 0) return nullptr;
  return platform::MetadataJson(*meta);
}

json CloudState() {
  const CloudService* service = CloudService::Find();
  const GooglePlayGame* game = GooglePlayGame::instance.get();
  // Null only when both are absent; a GameData on its own does not bring an answer.
  if (!service && !game) return nullptr;
  // Without GameData the stored account is empty and useGooglePlay false, while needUpdate is
  // static and can be read regardless.
  GameData* data = GameData::instance.get();
  const std::string stored = data ? data->GetGMail() : "";
  json out = {{"storedAccount", stored},
              {"useGooglePlay", data && data->IsUseGooglePlay()},
              {"needUpdate", GameData::needUpdate},
              {"game", game && game->game ? platform::MetadataJson(*game->game) : json()}};
  // These keys are left out, not null, when there is no service, so a reader must test for them.
  if (service) {
    out["signedIn"] = service->IsAuthenticated();
    out["account"] = service->UserId();
    out["cloudCopy"] = CloudCopy(*service, stored);
    out["display"] = platform::ToString(service->display());
    out["pending"] = service->pending();
    out["latency"] = service->latency();
    out["failing"] = service->failing();
    out["dir"] = service->store().dir();
  }
  return out;
}

std::string StringArg(const json& args, const char* key, const char* op) {
  // The order matters: contains must pass before the key is read, since operator[] on a const json
  // is undefined for a missing key. For SetFail the message reads: SetFail wants args {"ops":
  // TEXT}.
  if (!args.is_object() || !args.contains(key) || !args[key].is_string())
    throw DriverError(std::string(op) + " wants args {\"" + key + "\": TEXT}");
  return args[key].get<std::string>();
}

int64_t IntArg(const json& args, const char* key, const char* op) {
  // A number written with a fraction is refused: 3 passes, but 3.0 is parsed as floating point and
  // does not.
  if (!args.is_object() || !args.contains(key) || !args[key].is_number_integer())
    throw DriverError(std::string(op) + " wants args {\"" + key + "\": WHOLE NUMBER}");
  return args[key].get<int64_t>();
}

void RegisterGameOps() {
  const std::pair<const char*, void (GooglePlayGame::*)()> ops[] = {
      {"SignIn", &GooglePlayGame::SignIn},
      {"SignOut", &GooglePlayGame::SignOut},
      {"OpenSavedGame", &GooglePlayGame::OpenSavedGame},
      {"LoadGameData", &GooglePlayGame::LoadGameData},
      {"ShowSelectUI", &GooglePlayGame::ShowSelectUI},
      {"ShowLeaderboard", &GooglePlayGame::ShowLeaderboard},
  };
  // The member pointer is copied into the lambda, as the table ends with this function.
  for (const auto& [name, op] : ops)
    DriverOps::Register<GooglePlayGame>("GooglePlayGame", name, [op](GooglePlayGame& g) { (g.*op)(); });
  DriverOps::Register<GooglePlayGame>("GooglePlayGame", "IsSignedIn",
                                      [](GooglePlayGame& g) { return g.IsSignedIn(); });
  // The upload of the live record, as the reconciliation makes it.
  DriverOps::Register<GooglePlayGame>("GooglePlayGame", "SaveGame", [](GooglePlayGame& g) {
    // The upload is built from the live instance below, so a missing record must stop here.
    if (!GameData::instance) throw DriverError("SaveGame needs the player record");
    g.SaveGame(GameData::instance->LocalUploadGoogle());
  });
  DriverOps::Register<GooglePlayGame>("GooglePlayGame", "ReportScore", [](GooglePlayGame& g, const json& args) {
    g.ReportScore(IntArg(args, "score", "ReportScore"));
  });
  DriverOps::Register<GooglePlayGame>("GooglePlayGame", "ReportStars", [](GooglePlayGame& g, const json& args) {
    g.ReportStars(IntArg(args, "stars", "ReportStars"));
  });
}

void RegisterServiceOps() {
  DriverOps::Register<CloudService>("CloudService", "SetFail", [](CloudService& s, const json& args) {
    if (!s.SetFail(StringArg(args, "ops", "SetFail")))
      throw DriverError("SetFail knows signin, open, read, commit, score and all");
    // Answers with what the service holds after the change, so the caller sees the effect of its
    // call.
    return s.failing();
  });
  DriverOps::Register<CloudService>("CloudService", "SetLatency", [](CloudService& s, const json& args) {
    // is_number accepts both 2 and 0.5. The answer below is read back from the service, not echoed
    // from the argument.
    if (!args.is_object() || !args.contains("seconds") || !args["seconds"].is_number())
      throw DriverError("SetLatency wants args {\"seconds\": S}");
    s.SetLatency(args["seconds"].get<double>());
    return s.latency();
  });
  DriverOps::Register<CloudService>("CloudService", "PickAccount", [](CloudService& s, const json& args) {
    s.PickAccount(StringArg(args, "account", "PickAccount"));
  });
  DriverOps::Register<CloudService>("CloudService", "AddAccount", [](CloudService& s) { s.AddAccount(); });
  DriverOps::Register<CloudService>("CloudService", "CloseDisplay", [](CloudService& s) { s.CloseDisplay(); });
  DriverOps::Register<CloudService>("CloudService", "Leaderboard", [](CloudService& s, const json& args) {
    std::string error;
    json rows = json::array();
    // A missing board name throws before Scores runs. Ranks come from the store's entries, not
    // from the position in the array.
    for (const platform::LeaderboardEntry& e : s.store().Scores(StringArg(args, "board", "Leaderboard"), error))
      rows.push_back({{"rank", e.rank}, {"account", e.account}, {"score", e.score}});
    return rows;
  });
}

}  // namespace

void CloudDriverHooks::Register() {
  DriverState::Register("cloud", &CloudState);
  DriverConditions::Register("cloud_idle", "cloud: every call to the cloud service has been answered",
                             [](const std::string&) {
                               const CloudService* s = CloudService::Find();
                               // No service means nothing is in flight, so the condition holds at
                               // once.
                               return !s || s->pending() == 0;
                             });
  DriverConditions::Register("cloud_display",
                             "cloud: the service shows the display ARG (accounts, savedgames, leaderboard, none)",
                             [](const std::string& name) {
                               const CloudService* s = CloudService::Find();
                               // Without a service the display counts as None. A name that matches
                               // no display is not an error; the condition just stays false.
                               return platform::ToString(s ? s->display() : CloudService::Display::None) == name;
                             });
  RegisterGameOps();
  RegisterServiceOps();
}
