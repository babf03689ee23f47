#include "platform/ads/BannerAdView.h"

#include "engine/ui/RectTransform.h"
#include "platform/ads/AdUi.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/HouseAds.h"

namespace platform {

using namespace engine;

namespace {
const Color kInk = Color::Hex(0x141833);
const Color kBadge = Color::Hex(0xFFC61A);

Vector2 EdgeAnchor(AdPosition position) { return position == AdPosition::Top ? Vector2{0.5f, 1} : Vector2{0.5f, 0}; }
}  // namespace

BannerAdView::BannerAdView(const HouseAd& ad, AdSize size, AdPosition position, std::function<void()> onClick)
    : size_{size.width * BannerView::kCanvasPixelsPerPoint, size.height * BannerView::kCanvasPixelsPerPoint} {
  GameObject* root = AdUi::MakeCanvas("AdBanner", kSortingOrder);
  root_ = root;
  GameObject* strip = AdUi::Element("Banner", root->transform(), EdgeAnchor(position), {0, 0}, size_);
  strip_ = strip;
  AdUi::AddPanel(*strip, ad.bottom, 20);
  AdUi::AddButton(*strip, std::move(onClick));

  // Everything inside scales with the banner's height, so other sizes keep the layout.
  const float h = size_.y;
  GameObject* icon = AdUi::Element("Icon", strip->transform(), {0, 0.5f}, {0.1f * h, 0}, {0.8f * h, 0.8f * h});
  AdUi::AddPanel(*icon, ad.top, 0.12f * h);
  GameObject* art = AdUi::Element("Art", icon->transform(), {0.5f, 0.5f}, {0, 0}, {0.72f * h, 0.72f * h});
  HouseAds::BuildArt(art->transform(), ad);

  const float textLeft = h;
  const float actionWidth = 1.5f * h;
  const float textWidth = size_.x - textLeft - actionWidth - 0.2f * h;
  AdUi::AddLabel(
      AdUi::Element("Name", strip->transform(), {0, 0.5f}, {textLeft, 0.19f * h}, {textWidth, 0.38f * h})->transform(),
      ad.name, 0.29f * h, Color::white(), FontWeight::Bold, TextAnchor::MiddleLeft);
  AdUi::AddLabel(AdUi::Element("Tagline", strip->transform(), {0, 0.5f}, {textLeft, -0.2f * h}, {textWidth, 0.3f * h})
                     ->transform(),
                 ad.tagline, 0.19f * h, Color{1, 1, 1, 0.8f}, FontWeight::Regular, TextAnchor::MiddleLeft);

  GameObject* action = AdUi::Element("Action", strip->transform(), {1, 0.5f}, {-0.1f * h, 0}, {actionWidth, 0.6f * h});
  AdUi::AddPanel(*action, ad.accent, 0.3f * h);
  AdUi::AddLabel(action->transform(), ad.action, 0.2f * h, kInk, FontWeight::Bold);

  GameObject* badge =
      AdUi::Element("AdBadge", strip->transform(), {0, 1}, {0.04f * h, -0.04f * h}, {0.34f * h, 0.22f * h});
  AdUi::AddPanel(*badge, kBadge, 0.05f * h);
  AdUi::AddLabel(badge->transform(), "Ad", 0.16f * h, kInk, FontWeight::Bold);

  root->SetActive(false);
}

BannerAdView::~BannerAdView() {
  if (GameObject* root = root_.get()) GameObject::Destroy(root);
}

void BannerAdView::SetPosition(AdPosition position) {
  if (GameObject* strip = strip_.get())
    strip->GetComponent<RectTransform>()->Place(EdgeAnchor(position), {0, 0}, size_);
}

void BannerAdView::SetVisible(bool visible) {
  if (GameObject* root = root_.get()) root->SetActive(visible);
}

}  // namespace platform
