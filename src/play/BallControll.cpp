#include "play/BallControll.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/PlayLayers.h"
#include "play/PlayMode.h"

using engine::Vector2;

namespace {

const std::string kBottom = PlayLayers::kBottomTag;

}  // namespace

void BallControll::Awake() {
  if (!rgb) rgb = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!circleBox) circleBox = gameObject().GetComponent<engine::CircleCollider2D>();
}

void BallControll::OnEnable() {
  end = false;
  if (circleBox) circleBox->SetEnabled(true);
  touch = 0;
  if (rgb) {
    rgb->WakeUp();
    rgb->SetVelocity(direction * force * static_cast<float>(duplicate));
  }
  Subscribe();
}

void BallControll::OnDisable() { Unsubscribe(); }

void BallControll::Subscribe() {
  // A ball is subscribed once: a second launch without a landing in between replaces nothing.
  Unsubscribe();
  engine::Handle<BallControll> self(this);
  x2Token_ = PlayMode::eventX2().Subscribe([self] {
    if (self) self->IncreaVelocity();
  });
  comeBackToken_ = PlayMode::eventBallComeBack().Subscribe([self] {
    if (self) self->BallComeBack();
  });
}

void BallControll::Unsubscribe() {
  PlayMode::eventX2().Unsubscribe(x2Token_);
  PlayMode::eventBallComeBack().Unsubscribe(comeBackToken_);
  x2Token_ = comeBackToken_ = GameEvent::kNoToken;
}

void BallControll::IncreaVelocity() {
  if (rgb) rgb->SetVelocity(rgb->velocity() * 2.f);
}

void BallControll::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // A ball on its way home is done with the board; it is counted once, by its roll.
  if (end) return;
  ++touch;
  if (touch % 5 == 0) CorrectFlatPath();
  if (collision.gameObject && collision.gameObject->CompareTag(kBottom)) Land();
}

void BallControll::CorrectFlatPath() {
  if (!rgb) return;
  const Vector2 v = rgb->velocity();
  // Each rule writes the whole velocity from the values as read, so a later rule wins.
  Vector2 out = v;
  if (0 <= v.x && v.x < 0.5f) out = {1, v.y};
  if (-0.5f < v.x && v.x <= 0) out = {-1, v.y};
  if (0 <= v.y && v.y < 0.5f) out = {v.x, 1};
  if (-0.5f < v.y && v.y <= 0) out = {v.x, -1};
  if (out != v) rgb->SetVelocity(out);
}

void BallControll::Land() {
  if (rgb) rgb->Sleep();
  if (PlayMode::endless()) {
    // Until the first ball is counted at the end of its short roll, each ball that lands moves
    // the landing point under itself; every ball rolls home and is counted there.
    if (ballEnd == 0) {
      PlayMode::SetTextBall();
      posEnd = {transform().position().x, kLandY};
      PlayMode::SetPosBallFirst(posEnd);
      Unsubscribe();
    }
    end = true;
    moveEnd_ = StartCoroutine(MoveEnd());
    return;
  }
  if (ballEnd != 0) {
    end = true;
    moveEnd_ = StartCoroutine(MoveEnd());
    return;
  }
  // The first ball of the volley marks the landing point and is counted where it came down.
  ballEnd = 1;
  ballEndShow += 1;
  PlayMode::SetTextBall();
  posEnd = {transform().position().x, kLandY};
  PlayMode::SetPosBallFirst(posEnd);
  Unsubscribe();
  gameObject().SetActive(false);
  CheckEndOfVolley();
}

void BallControll::OnTriggerEnter2D(engine::Collider2D& other) {
  if (end || other.gameObject().layer() != PlayLayers::kDeflector || !rgb) return;
  // The spinner's kick: up and to the left three times in five, else up and to the right.
  rgb->SetVelocity({0, 0});
  const int r = engine::Random::Range(0, 5);
  const float x = r <= 2 ? engine::Random::Range(-35.f, -25.f) : engine::Random::Range(25.f, 35.f);
  const float y = engine::Random::Range(25.f, 35.f);
  rgb->SetVelocity({x, y});
}

engine::Routine BallControll::MoveEnd() {
  while (end) {
    const Vector2 here = transform().position();
    const Vector2 step = engine::Time::deltaTime() * kRollSpeed * (posEnd - here).normalized();
    const Vector2 next = Vector2::Distance(here, posEnd) <= step.magnitude() ? posEnd : here + step;
    transform().SetPosition({next.x, next.y, 0});
    if (next == posEnd) {
      ballEndShow += 1;
      ballEnd += 1;
      PlayMode::SetTextBall();
      CheckEndOfVolley();
      Unsubscribe();
      gameObject().SetActive(false);
      co_return;
    }
    co_await engine::WaitForFrame{};
  }
}

void BallControll::CheckEndOfVolley() {
  if (ballEnd != PlayMode::ballShooted() || PlayMode::shotBall()) return;
  duplicate = 1;
  PlayMode::EndTurn(0);
  if (eventEndTurn.HasSubscribers()) eventEndTurn.Raise();
}

void BallControll::BallComeBack() {
  if (circleBox) circleBox->SetEnabled(false);
  if (rgb) rgb->Sleep();
  end = true;
  if (ballEnd == 0) PlayMode::SetPosBallFirst(posEnd);
  // A ball already rolling home keeps its one roll.
  if (gameObject().activeInHierarchy() && !moveEnd_.running()) moveEnd_ = StartCoroutine(MoveEnd());
}

engine::Routine BallControll::CheckEndTurn() {
  co_await engine::WaitUntil{[] { return ballEnd == PlayMode::ballShooted(); }};
  co_await engine::WaitForFrame{};
  if (PlayMode::turnEnded()) co_return;
  PlayMode::EndTurn(0);
  if (eventEndTurn.HasSubscribers()) eventEndTurn.Raise();
}
