/*
 * Turns mission and achievement values into what a cell displays. Texts go through the translation
 * table first and are filled in afterwards, while numbers become a bar width or a choice of
 * caption and picture. The two setters skip empty handles, so a cell may lack any of these
 * elements.
 */
#include "screens/AwardCell.h"

#include "config/Configure.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "player/AwardState.h"

std::string AwardCell::Tr(const std::string& text) {
  // Without a Configure instance the key itself is shown.
  return Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

std::string AwardCell::Describe(const std::string& desc, int num) {
  std::string text = Tr(desc);
  const std::string number = std::to_string(num);
  // The search resumes behind the inserted number. With num 50, "Break X bricks" becomes "Break 50
  // bricks"; a translation without a capital X stays as it is.
  for (size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + number.size()))
    text.replace(at, 1, number);
  return text;
}

void AwardCell::ShowProgress(const engine::Handle<engine::RectTransform>& bar, int progress, int target) {
  if (!bar) return;
  // A target of 0 (a broken table row) shows a full bar instead of dividing by it.
  const float share =
      target > 0 ? engine::Mathf::Clamp01(static_cast<float>(progress) / static_cast<float>(target)) : 1.f;
  // Progress 30 of 120 gives 0.25 * 350 + 36 = 123.5; progress past the target stops at 386.
  const float width = share * kBarGrowth + kBarStart;
  bar->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {width, kBarHeight});
}

void AwardCell::ShowButton(const engine::Handle<engine::UiText>& caption,
                           const engine::Handle<engine::UiImage>& picture, int award) {
  if (award == AwardState::Complete) {
    SetText(caption, Tr("Receive"));
    ShowSprite(picture, "Sprites/mission_btn");
  } else if (award == AwardState::Claimed) {
    SetText(caption, Tr("Received"));
    ShowSprite(picture, "Sprites/mission_btn3");
  } else {
    // The mark is added after the lookup, so the table's key is plain "GO".
    SetText(caption, Tr("GO") + "!");
    ShowSprite(picture, "Sprites/mission_btn2");
  }
}

void AwardCell::ShowSprite(const engine::Handle<engine::UiImage>& image, const std::string& path) {
  if (!image) return;
  engine::Texture* texture = engine::Resources::LoadTexture(path);
  // A failed load clears the sprite, so a redrawn cell does not keep the picture of its former
  // state.
  image->sprite = texture ? engine::Sprite::Whole(texture) : engine::Sprite{};
}

void AwardCell::SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
  if (label) label->text = text;
}
