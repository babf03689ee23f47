/*
 * Keeps the player's record in step with a copy in the cloud. One sync is a chain of callbacks:
 * SignIn, HandleAuthenticated, OpenSavedGame, OnSavedGameOpened, LoadGameData, OnSavedGameDataRead
 * and, when the local record has to go up, SaveGame and OnSavedGameWritten. A step that does not
 * succeed ends the chain. The member game holds the opened save's metadata, which reading and
 * writing both need. Callbacks that use this component hold a handle to it and do nothing once it
 * is gone.
 */
#include "services/GooglePlayGame.h"

#include <cstdio>

#include "engine/core/KeepSingleton.h"
#include "engine/core/Log.h"
#include "platform/SystemClock.h"
#include "platform/cloud/CloudService.h"
#include "player/GameData.h"
#include "services/ServiceSettings.h"
#include "services/admob.h"

using platform::CloudService;
using platform::CloudStatus;
using platform::SavedGameMetadata;

engine::Handle<GooglePlayGame> GooglePlayGame::instance;
// The three names start from default settings, and Awake replaces them with the loaded ones.
std::string GooglePlayGame::LEADER_BOARD_ID = ServiceSettings{}.leaderboardId;
std::string GooglePlayGame::STARS_LEADER_BOARD_ID = ServiceSettings{}.starsLeaderboardId;
std::string GooglePlayGame::GOOGLE_DATA_FILE = ServiceSettings{}.packageId + ".Data";

namespace {

constexpr int64_t kOneHourMs = 60 * 60 * 1000;

// Null also while GameData exists but its record is not loaded, so callers need one test for both.
GameData* Data() { return GameData::instance && GameData::instance->playerData ? GameData::instance.get() : nullptr; }

}  // namespace

void GooglePlayGame::Awake() {
  // An instance that is not kept stops here and leaves the shared names alone.
  if (!engine::KeepSingleton(*this, instance)) return;
  const ServiceSettings settings = ServiceSettings::Load();
  LEADER_BOARD_ID = settings.leaderboardId;
  STARS_LEADER_BOARD_ID = settings.starsLeaderboardId;
  GOOGLE_DATA_FILE = settings.packageId + ".Data";
}

void GooglePlayGame::Start() {
  CloudService::Get().Activate(true, false);
  // The flag is set by a successful sign-in and cleared by SignOut, so a player who signed out is
  // not signed in again at startup.
  if (GameData::instance && GameData::instance->IsUseGooglePlay()) SignIn();
}

void GooglePlayGame::OnDestroy() { engine::ForgetSingleton(*this, instance); }

bool GooglePlayGame::IsSignedIn() const {
  const CloudService* service = CloudService::Find();
  return service && service->IsAuthenticated();
}

// ---- Sign-in and the chain of one sync ----

void GooglePlayGame::SignIn() {
  // When already signed in, no event is raised and no new sync starts.
  if (IsSignedIn()) return;
  engine::Handle<GooglePlayGame> self = this;
  CloudService::Get().Authenticate(true, [self](CloudStatus status) {
    if (self) self->HandleAuthenticated(status);
  });
}

void GooglePlayGame::HandleAuthenticated(CloudStatus status) {
  engine::Log::Info("*** HandleAuthenticated: success = " + platform::ToString(status));
  if (status != CloudStatus::Success) return;
  // A player who signed in once wants the next start to sync without asking again.
  if (GameData::instance) GameData::instance->SetUseGooglePlay(1);
  // Listeners hear of the sign-in before the save is opened, so what they show does not depend on
  // how the sync ends.
  OnSignedIn.Invoke();
  OpenSavedGame();
}

void GooglePlayGame::OpenSavedGame() {
  engine::Handle<GooglePlayGame> self = this;
  CloudService::Get().OpenWithAutomaticConflictResolution(
      GOOGLE_DATA_FILE, CloudService::DataSource::ReadCacheOrNetwork,
      CloudService::ConflictResolution::UseLongestPlaytime, [self](CloudStatus status, const SavedGameMetadata& meta) {
        if (self) self->OnSavedGameOpened(status, meta);
      });
}

void GooglePlayGame::OnSavedGameOpened(CloudStatus status, const SavedGameMetadata& gameData) {
  engine::Log::Info("*** GooglePlayGame: OpenSavedGame status = " + platform::ToString(status));
  if (status != CloudStatus::Success) return;
  game = gameData;
  LoadGameData();
}

void GooglePlayGame::LoadGameData() {
  if (!game) {
    engine::Log::Info("*** GooglePlayGame: LoadGameData file is null");
    return;
  }
  engine::Handle<GooglePlayGame> self = this;
  CloudService::Get().ReadBinaryData(*game, [self](CloudStatus status, const std::vector<uint8_t>& data) {
    if (self) self->OnSavedGameDataRead(status, data);
  });
}

void GooglePlayGame::OnSavedGameDataRead(CloudStatus status, const std::vector<uint8_t>& data) {
  if (status != CloudStatus::Success) return;
  GameData* local = Data();
  if (!local) {
    engine::Log::Error("*** GooglePlayGame: the cloud copy came before the player record was loaded; not synced");
    return;
  }
  const std::string oldGMail = local->GetGMail();
  const std::string newGMail = CloudService::Get().UserId();
  engine::Log::Info("*** GooglePlayGame: LoadGameData oldGMail = " + oldGMail + " newGMail = " + newGMail);
  // How it is used below: 1 uploads the local record, 2 sets needUpdate and stops, a negative
  // number stops, and anything else only records the account. Both stops come before SetGMail, so
  // the stored account stays as it was and the next sync compares against it again.
  int result = 0;
  if (oldGMail.empty() || oldGMail == "0" || oldGMail == newGMail) {
    // A first sync of this device uploads over an empty cloud; the same account is empty only
    // when nothing is left to take.
    const bool firstSync = oldGMail != newGMail;
    // For example, a stored "0" with an empty cloud gives 1 at once and uploads. A matching
    // account with an empty cloud still goes through GoogleCoverLocal, which decides.
    result = data.empty() && firstSync ? 1 : local->GoogleCoverLocal(data, false);
  } else {
    // Another account: its cloud record replaces the local one whatever the stars, and an
    // unreadable one is not overwritten with this device's record.
    result = local->GoogleCoverLocal(data, true);
    // A 0 still reaches SetGMail below, so this device belongs to the new account from then on,
    // and that account's next sync takes the first branch.
    if (result == 1) result = 0;
  }
  if (result == 2) {
    GameData::needUpdate = true;
    return;
  }
  // Not a zlib stream: nothing changed, and the next sign-in tries again.
  if (result < 0) return;
  if (result == 1) SaveGame(local->LocalUploadGoogle());
  local->SetGMail(newGMail);
  HideBannerForVip();
}

void GooglePlayGame::HideBannerForVip() {
  GameData* local = Data();
  // The banner stays for a player without the ad removal, and a missing record, ad service or
  // banner makes this do nothing.
  if (!local || !local->IsRemoveAD() || !admob::Inis || !admob::Inis->bannerView) return;
  admob::Inis->HideBanner();
  admob::Inis->bannerHeight = 0;
}

// ---- Upload ----

std::string GooglePlayGame::SavedGameDescription() {
  const platform::LocalDateTime t = platform::SystemClock::NowLocal();
  char text[64];
  // A usual date makes 33 characters, well inside the buffer; snprintf would cut a longer text and
  // still end it properly.
  std::snprintf(text, sizeof text, "Saved game at %04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

void GooglePlayGame::SaveGame(const std::vector<uint8_t>& savedData) {
  // An empty record is not sent, so it cannot replace the cloud copy with nothing.
  if (savedData.empty()) return;
  if (!game) {
    engine::Log::Error("*** GooglePlayGame: SaveGame without an opened saved game; nothing uploaded");
    return;
  }
  // The playtime is not measured: each upload adds a fixed hour to the opened save's total, so
  // 7,200,000 ms goes up as 10,800,000. OpenSavedGame settles conflicts by longest playtime, which
  // favours the copy with more uploads behind it.
  const platform::SavedGameMetadataUpdate update{game->totalPlayedMs + kOneHourMs, SavedGameDescription()};
  engine::Handle<GooglePlayGame> self = this;
  CloudService::Get().CommitUpdate(*game, update, savedData,
                                   [self](CloudStatus status, const SavedGameMetadata& meta) {
                                     if (self) self->OnSavedGameWritten(status, meta);
                                   });
}

void GooglePlayGame::OnSavedGameWritten(CloudStatus status, const SavedGameMetadata& gameData) {
  engine::Log::Info("*** GooglePlayGame: SaveGame status = " + platform::ToString(status));
  // The next upload builds on the metadata just written, including its longer playtime; after a
  // failure the earlier metadata stays in use.
  if (status == CloudStatus::Success) game = gameData;
}

// ---- Sign-out, displays and scores ----

void GooglePlayGame::SignOut() {
  CloudService::Get().SignOut();
  // Without this the next start would sign in again by itself.
  if (GameData::instance) GameData::instance->SetUseGooglePlay(0);
  engine::Log::Info("*** GooglePlayGame: SignOut");
}

void GooglePlayGame::ShowSelectUI() {
  CloudService::Get().ShowSelectUI("Select saved game", 1, false, false, [](CloudStatus, const SavedGameMetadata&) {});
}

void GooglePlayGame::ReportScore(int64_t score) { Report(score, LEADER_BOARD_ID); }

void GooglePlayGame::ReportStars(int64_t stars) { Report(stars, STARS_LEADER_BOARD_ID); }

void GooglePlayGame::Report(int64_t score, const std::string& board) {
  // A score reported while signed out is dropped, not kept for later.
  if (!IsSignedIn()) return;
  CloudService::Get().ReportScore(score, board, [](bool success) {
    engine::Log::Info(std::string("HandleScoreReported: success = ") + (success ? "True" : "False"));
  });
}

void GooglePlayGame::ShowLeaderboard() {
  engine::Log::Info("*** GooglePlayGame: showLeaderboard");
  if (IsSignedIn()) CloudService::Get().ShowLeaderboardUI(LEADER_BOARD_ID);
}
