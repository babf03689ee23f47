#include "screens/Bootrap.h"

#include "engine/core/GameObject.h"

engine::Handle<Bootrap> Bootrap::instance;

void Bootrap::Awake() {
  if (instance && instance.get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void Bootrap::OnDestroy() {
  if (instance.get() == this) instance.reset();
}
