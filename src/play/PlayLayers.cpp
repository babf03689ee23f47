#include "play/PlayLayers.h"

#include "engine/physics/Physics2D.h"

namespace {

// Each change makes every world refilter its fixtures, so only real changes are made.
void Ignore(int a, int b) {
  if (!engine::Physics2D::GetIgnoreLayerCollision(a, b)) engine::Physics2D::IgnoreLayerCollision(a, b, true);
}

}  // namespace

void PlayLayers::ApplyCollisionMatrix() {
  Ignore(kBall, kBall);
  Ignore(kBall, kBlast);
  Ignore(kBall, kBeam);
}
