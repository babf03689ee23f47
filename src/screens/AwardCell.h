#pragma once
// What the mission and achievement cells show alike: the translated texts, the description with
// its target for "X", the progress bar and the claim button in its three states (in progress,
// claim, claimed). Stateless.
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

class AwardCell {
 public:
  /// The bar's length at no progress and the length it grows by up to the target (canvas units).
  static constexpr float kBarStart = 36;
  static constexpr float kBarGrowth = 350;
  static constexpr float kBarHeight = 25;

  static std::string Tr(const std::string& text);
  /// The translation of desc with every capital "X" replaced by num.
  static std::string Describe(const std::string& desc, int num);
  /// Sizes the bar along the left edge of its track: kBarStart plus the share of kBarGrowth.
  static void ShowProgress(const engine::Handle<engine::RectTransform>& bar, int progress, int target);
  /// The claim button's caption and picture for an award state (0 in progress, 1 claim, 2 claimed).
  static void ShowButton(const engine::Handle<engine::UiText>& caption, const engine::Handle<engine::UiImage>& picture,
                         int award);
  /// Shows the picture at path ("Sprites/tab"), or none when it is missing.
  static void ShowSprite(const engine::Handle<engine::UiImage>& image, const std::string& path);
  static void SetText(const engine::Handle<engine::UiText>& label, const std::string& text);
};
