/*
 * Builds the touch ripple and shows one from a pool at a press of the play area. BuildRipple makes
 * a single ripple object, while Attach sets up the pool for kPrefab and adds a press listener that
 * takes a ripple, moves it and switches it on.
 */
#include "scenes/TouchRipples.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerArea.h"
#include "engine/render/SpriteRenderer.h"
#include "play/ObjectPooler.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/TemplateParts.h"
#include "screens/EffectTouch.h"
#include "screens/SortLayer.h"

using engine::GameObject;

GameObject* TouchRipples::BuildRipple(engine::Transform* parent) {
  GameObject* root = TemplateParts::Root("EffectTouch", parent, 0);
  // The ripple's own object carries its sprite, because the ripple scales itself.
  auto* ring = root->AddComponent<engine::SpriteRenderer>();
  ring->sprite = PlaySprites::Load("burst_ring");
  ring->size = {kSize, kSize};
  // Above the bricks, the balls and their effects: the finger is on top of everything.
  root->AddComponent<SortLayer>("Default", TemplateParts::kOrderPopup + 1);
  auto* ripple = root->AddComponent<EffectTouch>();
  ripple->spriteRenderer = ring;
  return root;
}

void TouchRipples::Attach(engine::PointerArea& area) {
  GameObject* holder = GameObject::Create("TouchRipples");
  auto* pool = holder->AddComponent<ObjectPooler>();
  pool->PooledObject = kPrefab;
  pool->PoolLength = kPoolLength;
  pool->Initialize();
  // The listener holds a Handle, since the area may outlive the pool; a press after that does
  // nothing.
  area.onPress.AddListener([pool = engine::Handle<ObjectPooler>(pool)](const engine::PointerEventData& e) {
    if (!pool) return;
    GameObject* ripple = pool->GetPooledObject();
    // Moved first and switched on after, so that it does not appear at the place of an earlier
    // press.
    ripple->transform().SetPosition({e.worldPosition.x, e.worldPosition.y, 0});
    ripple->SetActive(true);
  });
}
