/*
 * Builds the canvas of a full-screen ad once, in the constructor, and afterwards only updates it.
 * The backdrop, the product and the top bar are made in that order under one root, later parts
 * lying over earlier ones. Handles to the root, the countdown, its text and the close button are
 * all that later calls work through: Refresh writes to them and the destructor destroys the root.
 * The view keeps no time of its own; its caller passes in the seconds left and whether closing is
 * allowed.
 */
#include "platform/ads/FullScreenAdView.h"

#include <cmath>
#include <string>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdUi.h"
#include "platform/ads/HouseAds.h"

namespace platform {

using namespace engine;

namespace {

const Color kInk = Color::Hex(0x141833);
const Color kBadge = Color::Hex(0xFFC61A);
const Color kShade = Color{0, 0, 0, 0.45f};

// The backdrop's gradient, one small texture per product, stretched over the screen.
Sprite Gradient(const HouseAd& ad) {
  RenderSystem* render = RenderSystem::Active();
  // With no active render system the sprite stays empty, and BuildBackdrop falls back to a flat
  // colour.
  if (!render) return {};
  const std::string name = "ads/backdrop/" + ad.name;
  // The two colours are captured by value, so the painter holds no reference to ad.
  return Sprite::Whole(render->PaintedTexture(name, {4, 256}, [top = ad.top, bottom = ad.bottom] {
    return ProceduralTextures::VerticalGradient(4, 256, top, bottom);
  }));
}

}  // namespace

FullScreenAdView::FullScreenAdView(AdKind kind, const HouseAd& ad, std::function<void()> onClose,
                                   std::function<void()> onAction)
    : kind_(kind) {
  GameObject* root = AdUi::MakeCanvas(kind == AdKind::Rewarded ? "RewardedAd" : "InterstitialAd", kSortingOrder);
  root_ = root;
  BuildBackdrop(root->transform(), ad);
  BuildProduct(root->transform(), ad, std::move(onAction));
  BuildTopBar(root->transform(), std::move(onClose));
}

FullScreenAdView::~FullScreenAdView() {
  // The handle gives null if the root is already gone, and then there is nothing left to destroy.
  if (GameObject* root = root_.get()) GameObject::Destroy(root);
}

void FullScreenAdView::BuildBackdrop(Transform& root, const HouseAd& ad) {
  GameObject* backdrop = GameObject::Create("Backdrop", &root);
  backdrop->AddComponent<RectTransform>()->Stretch();
  auto* image = backdrop->AddComponent<UiImage>();
  image->sprite = Gradient(ad);
  if (!image->sprite) image->color = ad.bottom;
  image->raycastTarget = true;  // the game beneath gets no touch while the ad is up
}

void FullScreenAdView::BuildProduct(Transform& root, const HouseAd& ad, std::function<void()> onAction) {
  Color glow = ad.accent;
  glow.a = 0.22f;
  // The radius is half of 780, which makes the panel a circle. It shares the picture's centre and
  // reaches (780 - 560) / 2 = 110 units past it on each side.
  AdUi::AddPanel(*AdUi::Element("Glow", root, {0.5f, 0.5f}, {0, 250}, {780, 780}), glow, 390);
  GameObject* art = AdUi::Element("Art", root, {0.5f, 0.5f}, {0, 250}, {560, 560});
  // BuildArt reads the element's size to scale the shapes, so Art must have its 560 by 560 before
  // this call.
  HouseAds::BuildArt(art->transform(), ad);

  UiText* name = AdUi::AddLabel(AdUi::Element("Name", root, {0.5f, 0.5f}, {0, -220}, {960, 130})->transform(), ad.name,
                                92, Color::white(), FontWeight::Bold);
  name->outlineWidth = 4;
  name->outlineColor = kInk;
  UiText* tagline = AdUi::AddLabel(AdUi::Element("Tagline", root, {0.5f, 0.5f}, {0, -340}, {900, 120})->transform(),
                                   ad.tagline, 48, Color{1, 1, 1, 0.85f});
  tagline->wrap = true;

  GameObject* action = AdUi::Element("Action", root, {0.5f, 0.5f}, {0, -540}, {620, 150});
  AdUi::AddPanel(*action, ad.accent, 75);
  AdUi::AddLabel(action->transform(), ad.action, 56, kInk, FontWeight::Bold);
  AdUi::AddButton(*action, std::move(onAction));

  AdUi::AddLabel(AdUi::Element("Footer", root, {0.5f, 0}, {0, 60}, {1000, 60})->transform(),
                 "More from the makers of Quellzor", 34, Color{1, 1, 1, 0.6f});
}

void FullScreenAdView::BuildTopBar(Transform& root, std::function<void()> onClose) {
  GameObject* badge = AdUi::Element("AdBadge", root, {0, 1}, {40, -50}, {110, 70});
  AdUi::AddPanel(*badge, kBadge, 16);
  AdUi::AddLabel(badge->transform(), "Ad", 42, kInk, FontWeight::Bold);

  GameObject* countdown = AdUi::Element("Countdown", root, {0.5f, 1}, {0, -40}, {460, 100});
  AdUi::AddPanel(*countdown, kShade, 50);
  countdown_ = countdown;
  countdownText_ = AdUi::AddLabel(countdown->transform(), "", 48, Color::white(), FontWeight::Bold);

  // The close button's visibility is not decided here: Refresh sets it, and also fills the
  // countdown's text, which starts empty.
  GameObject* close = AdUi::Element("Close", root, {1, 1}, {-30, -25}, {130, 130});
  AdUi::AddPanel(*close, kShade, 65);
  AdUi::AddLabel(close->transform(), "\u00D7", 96, Color::white(), FontWeight::Bold);
  AdUi::AddButton(*close, std::move(onClose));
  close_ = close;
}

void FullScreenAdView::Refresh(float secondsLeft, bool ended, bool closeShown) {
  // Rounded up, so 4.2 seconds show as 5 and 0 appears only when no time is left. The clamp turns
  // -1.5 into 0 instead of -1.
  const int whole = static_cast<int>(std::ceil(std::fmax(secondsLeft, 0.f)));
  const bool rewarded = kind_ == AdKind::Rewarded;
  if (UiText* text = countdownText_.get())
    text->text =
        ended ? (rewarded ? "Reward earned" : "") : (rewarded ? "Reward in " : "Close in ") + std::to_string(whole);
  // An interstitial's panel goes away at the end, as its text is then empty; a rewarded ad keeps
  // it to show "Reward earned".
  if (GameObject* countdown = countdown_.get()) countdown->SetActive(!ended || rewarded);
  if (GameObject* close = close_.get()) close->SetActive(closeShown);
}

}  // namespace platform
