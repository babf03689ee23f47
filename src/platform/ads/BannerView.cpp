#include "platform/ads/BannerView.h"

#include "engine/render/RenderSystem.h"
#include "platform/ads/AdNetworkService.h"

namespace platform {

namespace {
// The canvas keeps its width on a picture taller than 9:16, so the banner does too.
float PicturePixelsPerCanvasPixel() {
  const engine::RenderSystem* render = engine::RenderSystem::Active();
  return render ? render->canvasScale() : 1.f;
}
}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : AdClient(AdKind::Banner, std::move(adUnitId), size, position), size_(size), position_(position) {}

AdNetworkService* BannerView::live() const { return destroyed_ ? nullptr : network(); }

void BannerView::LoadAd(const AdRequest& /*request*/) {
  if (AdNetworkService* n = live()) n->Load(id());
}

void BannerView::Show() {
  shown_ = true;
  if (AdNetworkService* n = live()) n->SetBannerVisible(id(), true);
  OnPlaced.Invoke();
}

void BannerView::Hide() {
  shown_ = false;
  if (AdNetworkService* n = live()) n->SetBannerVisible(id(), false);
  OnPlaced.Invoke();
}

void BannerView::SetPosition(AdPosition position) {
  position_ = position;
  if (AdNetworkService* n = live()) n->SetBannerPosition(id(), position);
  OnPlaced.Invoke();
}

void BannerView::Destroy() {
  if (AdNetworkService* n = live()) n->Unregister(id());
  destroyed_ = true;
}

float BannerView::GetHeightInPixels() const {
  return size_.height * kCanvasPixelsPerPoint * PicturePixelsPerCanvasPixel();
}

float BannerView::GetWidthInPixels() const {
  return size_.width * kCanvasPixelsPerPoint * PicturePixelsPerCanvasPixel();
}

}  // namespace platform
