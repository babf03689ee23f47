/*
 * Builds the board's object pools and finds them again by cell code. A table pairs each pool
 * handle with its template string through member pointers, so that one loop in CreatePools can
 * make them all. Awake first settles which manager stays, then lets the scene fill the templates,
 * then creates the pools; each step relies on the one before. Every pool made here sits on its own
 * child object, and OffAllObject reaches the pools by that route.
 */
#include "play/ObjectPoolerManager.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"
#include "play/ObjectPooler.h"

using engine::GameObject;

engine::Handle<ObjectPoolerManager> ObjectPoolerManager::Instance;

namespace {

// One row of the pool table. The member pointers name fields, not values, so the table can be
// constant and is applied to a manager with this->*.
struct PoolSlot {
  const char* name;
  engine::Handle<ObjectPooler> ObjectPoolerManager::*pool;
  std::string ObjectPoolerManager::*prefab;
};

using M = ObjectPoolerManager;
// The size comes from kPoolCount, so a new pool needs its row and a raised count together. Too
// many rows do not compile; too few leave trailing rows with null member pointers, which
// CreatePools would dereference.
const std::array<PoolSlot, M::kPoolCount> kSlots{{
    {"squarePooler", &M::squarePooler, &M::squarePrefab},
    {"ballPooler", &M::ballPooler, &M::ballPrefab},
    {"triangleBottomLeftPooler", &M::triangleBottomLeftPooler, &M::triangleBottomLeftPrefab},
    {"triagleBottomRightPooler", &M::triagleBottomRightPooler, &M::triagleBottomRightPrefab},
    {"triagleTopLeftPooler", &M::triagleTopLeftPooler, &M::triagleTopLeftPrefab},
    {"triagleTopRightPooler", &M::triagleTopRightPooler, &M::triagleTopRightPrefab},
    {"squareHorizontalBomPooler", &M::squareHorizontalBomPooler, &M::squareHorizontalBomPrefab},
    {"squareVerticalBomPooler", &M::squareVerticalBomPooler, &M::squareVerticalBomPrefab},
    {"squareCrossBomPooler", &M::squareCrossBomPooler, &M::squareCrossBomPrefab},
    {"squareSquareBomPooler", &M::squareSquareBomPooler, &M::squareSquareBomPrefab},
    {"laserHorizontalPooler", &M::laserHorizontalPooler, &M::laserHorizontalPrefab},
    {"laserVerticalPooler", &M::laserVerticalPooler, &M::laserVerticalPrefab},
    {"laserCrossPooler", &M::laserCrossPooler, &M::laserCrossPrefab},
    {"plusBallPooler", &M::plusBallPooler, &M::plusBallPrefab},
    {"xoayPooler", &M::xoayPooler, &M::xoayPrefab},
    {"effectBoomHorizontalPooler", &M::effectBoomHorizontalPooler, &M::effectBoomHorizontalPrefab},
    {"effectBoomVerticalPooler", &M::effectBoomVerticalPooler, &M::effectBoomVerticalPrefab},
    {"effectBoomSquarePooler", &M::effectBoomSquarePooler, &M::effectBoomSquarePrefab},
    {"effectLazerHorizontalPooler", &M::effectLazerHorizontalPooler, &M::effectLazerHorizontalPrefab},
    {"effectLazerVerticalPooler", &M::effectLazerVerticalPooler, &M::effectLazerVerticalPrefab},
    {"brokenPooler", &M::brokenPooler, &M::brokenPrefab},
    {"effectPlusBallPooler", &M::effectPlusBallPooler, &M::effectPlusBallPrefab},
    {"effectStartPooler", &M::effectStartPooler, &M::effectStartPrefab},
    {"effectTouchSquarePooler", &M::effectTouchSquarePooler, &M::effectTouchSquarePrefab},
    {"effectTouchTgblPlooer", &M::effectTouchTgblPlooer, &M::effectTouchTgblPrefab},
    {"effectTouchTgbrPooler", &M::effectTouchTgbrPooler, &M::effectTouchTgbtPrefab},
    {"effectTouchTgtlPlooer", &M::effectTouchTgtlPlooer, &M::effectTouchTgtlPrefab},
    {"effectTouchTgtrPooler", &M::effectTouchTgtrPooler, &M::effectTouchTgtrPrefab},
}};

}  // namespace

void ObjectPoolerManager::Awake() {
  // A copy that loses here must leave at once, or it would build a second set of pools.
  if (!engine::KeepSingleton(*this, Instance)) return;
  // Calling an empty std::function throws, hence the test.
  if (fillTemplates_) fillTemplates_(*this);
  CreatePools();
}

void ObjectPoolerManager::OnDestroy() { engine::ForgetSingleton(*this, Instance); }

void ObjectPoolerManager::CreatePools() {
  for (const PoolSlot& slot : kSlots) {
    engine::Handle<ObjectPooler>& pool = this->*slot.pool;
    // A pool that is already set is kept, so a repeated call adds only what is missing.
    if (pool) continue;
    GameObject* holder = GameObject::Create(slot.name, &transform());
    ObjectPooler* pooler = holder->AddComponent<ObjectPooler>();
    // The template has to be in place before Initialize, which clones from it.
    pooler->PooledObject = this->*slot.prefab;
    pool = pooler;
    pooler->Initialize();
  }
}

// Walks the direct children instead of the table; a child without an ObjectPooler is passed over.
void ObjectPoolerManager::OffAllObject() {
  for (engine::Transform* child : transform().children())
    if (auto* pooler = child->gameObject().GetComponent<ObjectPooler>()) pooler->DisableAllObject();
}

// Codes are not table positions: 5 is the top right triangle and 6 the top left, the reverse of
// the table's order. Gaps such as 0, 11 to 17, 22 and 23 give nullptr, so callers must test the
// result.
ObjectPooler* ObjectPoolerManager::PoolForCode(int code) const {
  switch (code) {
    case 1:
    case 2: return squarePooler.get();
    case 3: return triangleBottomLeftPooler.get();
    case 4: return triagleBottomRightPooler.get();
    case 5: return triagleTopRightPooler.get();
    case 6: return triagleTopLeftPooler.get();
    case 7: return squareHorizontalBomPooler.get();
    case 8: return squareVerticalBomPooler.get();
    case 9: return squareCrossBomPooler.get();
    case 10: return squareSquareBomPooler.get();
    case 18: return laserHorizontalPooler.get();
    case 19: return laserVerticalPooler.get();
    case 20: return laserCrossPooler.get();
    case 21: return plusBallPooler.get();
    case 24: return xoayPooler.get();
    default: return nullptr;
  }
}
