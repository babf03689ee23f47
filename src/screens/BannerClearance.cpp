#include "screens/BannerClearance.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "services/admob.h"

using platform::AdPosition;

float BannerClearance::BandAt(AdPosition edge) {
  const platform::BannerView* banner = admob::Inis ? admob::Inis->bannerView.get() : nullptr;
  if (!banner || !banner->shown() || banner->position() != edge) return 0;
  return banner->size().height * platform::BannerView::kCanvasPixelsPerPoint;
}

float BannerClearance::Offset() const {
  // The top band is free when the banner is at the bottom; a banner taller than the band reserved
  // for it at the top pushes the screen down by the rest.
  const float up = std::min(BandAt(AdPosition::Bottom), reservedTop);
  const float down = std::max(0.f, BandAt(AdPosition::Top) - reservedTop);
  return up - down;
}

void BannerClearance::Start() {
  for (engine::Transform* child : transform().children())
    if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>())
      entries_.push_back({rect, rect->anchoredPosition()});
  if (engine::Camera* camera = engine::Camera::main()) {
    camera_ = camera;
    cameraHome_ = camera->transform().position();
  }
  // A panel that moves the banner is answered in the same frame, before anyone reads the screen.
  if (admob::Inis && admob::Inis->bannerView) {
    followed_ = admob::Inis->bannerView.get();
    listener_ = admob::Inis->bannerView->OnPlaced.AddListener([self = engine::Handle<BannerClearance>(this)] {
      if (self) self->Apply();
    });
  }
  Apply();
}

// A banner made afresh (or none) is caught up with here.
void BannerClearance::Update() { Apply(); }

void BannerClearance::OnDestroy() {
  if (admob::Inis && admob::Inis->bannerView.get() == followed_ && followed_)
    admob::Inis->bannerView->OnPlaced.RemoveListener(listener_);
}

void BannerClearance::Apply() {
  const float offset = Offset();
  if (offset == applied_) return;
  applied_ = offset;
  for (const Entry& e : entries_)
    if (engine::RectTransform* rect = e.rect.get()) rect->SetAnchoredPosition({e.home.x, e.home.y + offset});
  if (engine::Camera* camera = camera_.get()) {
    // The world moves up with the HUD: the camera looks that much lower.
    const float canvasPerUnit = camera->WorldToCanvasPoint({1, 0}).x - camera->WorldToCanvasPoint({0, 0}).x;
    if (canvasPerUnit <= 0) return;
    camera->transform().SetPosition({cameraHome_.x, cameraHome_.y - offset / canvasPerUnit, cameraHome_.z});
  }
}
