#pragma once
// The game's side of the cloud saves and the leaderboard: signs in to the cloud service, reads
// the account's saved game once per sign-in and reconciles it with the local record through
// GameData (take the cloud record, or upload the local one), and reports scores and opens the
// service's displays. One component in the start scene, kept for the whole process, reached
// through `instance`; every step of a sign-in is started by the service's answer to the one
// before, on the main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/UiEvent.h"
#include "platform/cloud/CloudStatus.h"
#include "platform/cloud/SavedGameMetadata.h"

class GooglePlayGame : public engine::Component {
 public:
  static engine::Handle<GooglePlayGame> instance;
  /// Deployment settings (ServiceSettings), taken when the object wakes.
  static std::string LEADER_BOARD_ID;        // the endless best score
  static std::string STARS_LEADER_BOARD_ID;  // the total stars
  static std::string GOOGLE_DATA_FILE;       // "<package id>.Data"

  /// Metadata of the opened saved game; empty until an open succeeds.
  std::optional<platform::SavedGameMetadata> game;
  /// Raised when a sign-in succeeds; the settings dialog listens to show the signed-in state.
  engine::UiEvent<> OnSignedIn;

  void Awake() override;
  /// Activates the service client and signs in when the player chose cloud saves before.
  void Start() override;
  void OnDestroy() override;

  /// Starts a sign-in (which may show the account picker once) unless signed in already.
  void SignIn();
  void HandleAuthenticated(platform::CloudStatus status);
  void OpenSavedGame();
  void OnSavedGameOpened(platform::CloudStatus status, const platform::SavedGameMetadata& gameData);
  void LoadGameData();
  /// The reconciliation of the cloud copy with the local record.
  void OnSavedGameDataRead(platform::CloudStatus status, const std::vector<uint8_t>& data);
  /// Uploads savedData over the opened saved game with one more hour of played time.
  void SaveGame(const std::vector<uint8_t>& savedData);
  void OnSavedGameWritten(platform::CloudStatus status, const platform::SavedGameMetadata& gameData);
  /// Signs out and turns the automatic sign-in off.
  void SignOut();
  /// The service's saved-game selection; its answer is not used.
  void ShowSelectUI();
  /// Reports the endless best score (signed in only).
  void ReportScore(int64_t score);
  /// Reports the total stars (signed in only).
  void ReportStars(int64_t stars);
  /// The service's leaderboard of the endless best score (signed in only).
  void ShowLeaderboard();
  /// Whether the player is signed in, for the settings dialog's pictures.
  bool IsSignedIn() const;

  /// "Saved game at " and the local date and time.
  static std::string SavedGameDescription();

 private:
  void Report(int64_t score, const std::string& board);
  /// After a cloud record was taken: a VIP record hides the banner for good.
  static void HideBannerForVip();
};
