/*
 * Builds the settings box and the language picker in code. Each builder makes a root, puts the
 * dialog component on it, lays out the box and stores the captions and images it creates in the
 * component's fields. Clicks go the other way: the buttons are bound to the component and call its
 * methods, so the builders hold no behaviour. The settings have fixed rows, while the language box
 * grows with the number of languages.
 */
#include "scenes/templates/SettingTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/DialogArt.h"
#include "scenes/GameHud.h"
#include "scenes/LevelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "scenes/templates/DialogParts.h"
#include "scenes/templates/PlaySprites.h"
#include "screens/UILanguage.h"
#include "screens/UISetting.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;
using D = DialogParts;

namespace {

constexpr Vector2 kRowSize{780, 136};
// Centre to centre: rows 136 high leave a gap of 20 between them.
constexpr float kRowPitch = 156;

// What BuildRow hands back so that the caller can fill the row's right end, bind the click and
// keep the caption.
struct Row {
  GameObject* object;
  Button* button;  // null for a row that only shows
  UiText* caption;
};

// A settings row: an icon, its caption, and what the row shows at its right end.
Row BuildRow(const std::string& name, Transform* box, float y, const Sprite& icon, bool pressable) {
  RectTransform* rect = F::UiObject(name, box, {0.5f, 0.5f}, {0, y}, kRowSize);
  F::AddUiImage(rect->gameObject(), pressable ? GameHud::ButtonFace() : Sprite{},
                pressable ? Color::Hex(0x3A4690) : D::kRow, true)
      ->cornerRadius = 40;
  Button* button = pressable ? rect->gameObject().AddComponent<Button>() : nullptr;
  P::Picture("Icon", &rect->transform(), {-320, 2}, {80, 80}, icon);
  UiText* caption = D::Caption("Caption", &rect->transform(), {-40, 4}, {440, 96}, 50, Color::white(), true);
  return {&rect->gameObject(), button, caption};
}

UiImage* Switch(const Row& row) {
  UiImage* image = P::Picture("Switch", &row.object->transform(), {290, 0}, {150, 84}, PlaySprites::Load("close"));
  return image;
}

}  // namespace

GameObject* SettingTemplate::BuildSetting(Transform* parent) {
  GameObject* root = D::Root("Setting", parent);
  auto* setting = root->AddComponent<UISetting>();
  Transform* box = P::Box(&root->transform(), {0, 0}, {900, 1160});
  setting->title = D::Title(box, 60, 600, 72);
  P::OnClick(P::CloseButton(box), setting, [](UISetting& s) { s.CloseBtnClick(); });

  // Centre of the first row. Each later row lowers y by kRowPitch inside its own BuildRow call,
  // giving 330, 174, 18, -138 and -294, so the order of these blocks is the order on screen.
  float y = 330;
  const Row language = BuildRow("BtnLanguage", box, y, DialogArt::Globe(), true);
  setting->language = language.caption;
  setting->languageName =
      D::Caption("LanguageName", &language.object->transform(), {230, 4}, {260, 80}, 44, P::kTitle, false);
  P::OnClick(language.button, setting, [](UISetting& s) { s.LanguageBtnClick(); });

  const Row sound = BuildRow("BtnSound", box, y -= kRowPitch, PlaySprites::Load("hud_sound_on"), true);
  setting->sound = sound.caption;
  setting->soundImg = Switch(sound);
  P::OnClick(sound.button, setting, [](UISetting& s) { s.SoundBtnClick(); });

  const Row sync = BuildRow("BtnCloudSync", box, y -= kRowPitch, DialogArt::Cloud(), true);
  setting->cloudsync = sync.caption;
  setting->cloudSyncImg = Switch(sync);
  P::OnClick(sync.button, setting, [](UISetting& s) { s.CloudSyncBtnClick(); });

  const Row login = BuildRow("BtnCloudLogin", box, y -= kRowPitch, DialogArt::Person(), true);
  setting->googlelogin = login.caption;
  setting->googlePlayImg = Switch(login);
  P::OnClick(login.button, setting, [](UISetting& s) { s.GooglePlayLoginBtnClick(); });

  const Row rate = BuildRow("BtnRate", box, y -= kRowPitch, LevelArt::Star(true), true);
  setting->rateus = rate.caption;
  P::Picture("Arrow", &rate.object->transform(), {320, 0}, {64, 64}, PlaySprites::Load("hud_arrow_right"));
  P::OnClick(rate.button, setting, [](UISetting& s) { s.RateBtnClick(); });

  setting->version = P::Label("Version", box, {0, -470}, {600, 56}, 36, D::kCaption);
  return root;
}

GameObject* SettingTemplate::BuildLanguage(Transform* parent) {
  GameObject* root = D::Root("Language", parent);
  auto* dialog = root->AddComponent<UILanguage>();
  const int count = UILanguage::LanguageCount();
  // Two buttons to a row, rounded up so that an odd last language still gets a row: 5 languages
  // make 3 rows.
  const int rows = (count + 1) / 2;
  constexpr float kPitch = 160;
  const float height = 230 + rows * kPitch;
  Transform* box = P::Box(&root->transform(), {0, 0}, {900, height});
  dialog->title = D::Title(box, 60, 600, 72);
  P::OnClick(P::CloseButton(box), dialog, [](UILanguage& l) { l.CloseBtnClick(); });

  // The first row's centre stays 260 under the box's top edge at any height. With 3 rows the
  // height is 710, so top is 95 and the rows sit at 95, -65 and -225.
  const float top = height / 2 - 260;
  for (int id = 0; id < count; ++id) {
    // Even ids go left and odd ids right; id / 2 drops the remainder, so ids 2 and 3 share the
    // second row.
    const Vector2 at{id % 2 == 0 ? -205.f : 205.f, top - static_cast<float>(id / 2) * kPitch};
    Button* button = D::FlatButton("BtnLanguage" + std::to_string(id), box, at, {390, 136}, Color::Hex(0x3A4690));
    // names and choses grow together, one entry per id, so entry id of each belongs to button id.
    dialog->names.emplace_back(P::Label("Name", &button->transform(), {-40, 4}, {270, 90}, 48, Color::white()));
    dialog->choses.emplace_back(
        &P::Picture("Check", &button->transform(), {145, 0}, {72, 72}, DialogArt::Check())->gameObject());
    // id is captured by value, because the click comes after the loop variable is gone.
    P::OnClick(button, dialog, [id](UILanguage& l) { l.LanguageBtnClick(id); });
  }
  return root;
}
