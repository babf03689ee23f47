#include "screens/BannerClearance.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "services/admob.h"

using platform::AdPosition;

void BannerClearance::Add(engine::RectTransform* rect, AdPosition edge) {
  if (rect) entries_.push_back({rect, edge, rect->anchoredPosition()});
}

float BannerClearance::BandAt(AdPosition edge) {
  const platform::BannerView* banner = admob::Inis ? admob::Inis->bannerView.get() : nullptr;
  if (!banner || !banner->shown() || banner->position() != edge) return 0;
  return banner->size().height * platform::BannerView::kCanvasPixelsPerPoint;
}

void BannerClearance::Update() {
  const float up = std::max(0.f, BandAt(AdPosition::Bottom) - reservedBottom);
  const float down = std::max(0.f, BandAt(AdPosition::Top) - reservedTop);
  for (const Entry& e : entries_) {
    engine::RectTransform* rect = e.rect.get();
    if (!rect) continue;
    const float shift = e.edge == AdPosition::Bottom ? up : -down;
    const engine::Vector2 at{e.home.x, e.home.y + shift};
    if (rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
  }
}
