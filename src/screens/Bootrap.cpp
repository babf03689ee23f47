#include "screens/Bootrap.h"

#include "engine/core/KeepSingleton.h"

engine::Handle<Bootrap> Bootrap::instance;

void Bootrap::Awake() { engine::KeepSingleton(*this, instance); }

void Bootrap::OnDestroy() { engine::ForgetSingleton(*this, instance); }
