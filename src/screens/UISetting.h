#pragma once
// The settings dialog ("Prefab/setting"): the language (its own dialog), the stored sound
// setting, cloud sync and the cloud sign-in, the rate prompt and the game's version. Made inside
// the screen that opens it (the menu); reached through `instance` while it is open. The cloud rows
// sign in and out through GooglePlayGame, and their switches show whether the player is signed in.
#include "engine/core/Handle.h"
#include "feedback/ClosableDialog.h"
#include "screens/LanguageScreen.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class UISetting : public ClosableDialog, public LanguageScreen {
 public:
  static constexpr const char* kPrefab = "Prefab/setting";
  static constexpr const char* kOn = "Sprites/open";
  static constexpr const char* kOff = "Sprites/close";
  static engine::Handle<UISetting> instance;

  /// Opens the dialog inside parent; nullptr when this build has none. It starts on the next frame.
  static UISetting* Open(engine::GameObject* parent);

  engine::Handle<engine::UiImage> soundImg, cloudSyncImg, googlePlayImg;
  engine::Handle<engine::UiText> title, language, sound, cloudsync, googlelogin, rateus, version;
  /// The name of the language in use, beside the language button's caption.
  engine::Handle<engine::UiText> languageName;
  /// A sign-in started from this dialog is pending.
  bool IsLogin = false;

  void Awake() override;
  /// Captions, then the switches as the stored settings stand.
  void Start() override;
  void OnDestroy() override;
  /// The captions in the player's language.
  void Init();
  void Retitle() override;
  void LanguageBtnClick();
  /// Flips the stored sound setting and the process's sound switch with it.
  void SoundBtnClick();
  /// Signs out when signed in, else starts a sign-in (the switches turn on when it succeeds).
  void GooglePlayLoginBtnClick();
  /// Signed in: the cloud's saved-game selection; otherwise a sign-in as the login row starts.
  void CloudSyncBtnClick();
  /// A sign-in started here succeeded: both cloud switches turn on.
  void ChangeLoginState();
  void RateBtnClick();
  void CloseBtnClick() override;

 private:
  void ShowCloud(bool on);
  int signedInListener_ = 0;
};
