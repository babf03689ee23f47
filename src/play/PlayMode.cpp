/*
 * Passes calls from balls, bricks and pickups on to whichever controller Configure::EndlessMode
 * selects. Events, board lists and extra balls are class statics, so they are reached directly and
 * work without a live controller. Calls that need an instance go through WithController, and each
 * handles a null controller with a neutral result or by doing nothing.
 */
#include "play/PlayMode.h"

#include <string>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"

namespace {

// Calls fn with the running mode's controller (nullptr when none is live); fn takes either class.
template <class Fn>
auto WithController(Fn fn) {
  // A generic lambda is compiled for both classes, so each member it uses must exist in both
  // controllers, and both calls must return the same type.
  if (Configure::EndlessMode) return fn(GameEndless::instane.get());
  return fn(GameControll::instane.get());
}

void SetCell(std::vector<int32_t>& list, const char* name, int index, int32_t v) {
  // The size is read on each call, so the check follows a list that has been refilled with another
  // length.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::Log::Warning(std::string("board cell outside ") + name + ": " + std::to_string(index));
    return;
  }
  list[index] = v;
}

}  // namespace

GameEvent& PlayMode::eventX2() { return Configure::EndlessMode ? GameEndless::eventX2 : GameControll::eventX2; }

GameEvent& PlayMode::eventBallComeBack() {
  return Configure::EndlessMode ? GameEndless::eventBallComeBack : GameControll::eventBallComeBack;
}

std::vector<int32_t>& PlayMode::keysDim() {
  return Configure::EndlessMode ? GameEndless::keysDim : GameControll::keysDim;
}

std::vector<int32_t>& PlayMode::valuesDim() {
  return Configure::EndlessMode ? GameEndless::valuesDim : GameControll::valuesDim;
}

bool PlayMode::endless() { return Configure::EndlessMode; }

void PlayMode::SetKey(int index, int32_t code) { SetCell(keysDim(), "keysDim", index, code); }

void PlayMode::SetValue(int index, int32_t value) { SetCell(valuesDim(), "valuesDim", index, value); }

int32_t PlayMode::Key(int index) {
  const auto& keys = keysDim();
  // Outside the list the answer is 0, the code CountBricks treats as empty.
  return index >= 0 && index < static_cast<int>(keys.size()) ? keys[index] : 0;
}

int PlayMode::ballShooted() {
  return WithController([](auto* c) { return c ? c->ballShooted : 0; });
}

bool PlayMode::shotBall() {
  return WithController([](auto* c) { return c && c->shotBall; });
}

bool PlayMode::turnEnded() {
  // Without a controller the turn counts as ended.
  return WithController([](auto* c) { return !c || c->ballEnd; });
}

void PlayMode::SetTextBall() {
  WithController([](auto* c) {
    if (c) c->SetTextBall();
  });
}

void PlayMode::SetPosBallFirst(engine::Vector2 pos) {
  WithController([pos](auto* c) {
    if (c) c->SetPosBallFirst(pos);
  });
}

void PlayMode::EndTurn(float time) {
  WithController([time](auto* c) {
    if (c) c->EndTurn(time);
  });
}

int PlayMode::CalculateScore() {
  return WithController([](auto* c) { return c ? c->CalculateScore() : 0; });
}

// otherBall is part of VolleySize, which Launch reads once, so these balls join the next volley.
void PlayMode::AddPickupBalls(int value) {
  // In level mode a pickup gives one ball whatever it shows; in endless mode the balls it shows.
  if (Configure::EndlessMode) {
    GameEndless::otherBall += value;
  } else {
    GameControll::otherBall += 1;
  }
}

bool PlayMode::StartOnController(engine::Routine routine) {
  return WithController([&routine](auto* c) {
    // An inactive controller is refused as well. On false the routine has not been started and is
    // dropped with the parameter.
    if (!c || !c->gameObject().activeInHierarchy()) return false;
    c->StartCoroutine(std::move(routine));
    return true;
  });
}
