/*
 * Adds up frame times and destroys its object once the sum reaches deathtimer.
 */
#include "screens/destroyMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void destroyMe::Update() {
  if (gameObject().IsDestroying()) return;
  timer += engine::Time::deltaTime();
  if (timer >= deathtimer) engine::GameObject::Destroy(&gameObject());
}
