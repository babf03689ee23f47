// Cost of the physics path: balls at the top speed-up bouncing inside a walled field of 81 static
// boxes, once through the engine (the balls are swept circles as the game makes them; components,
// transform sync, every contact delivered to a counting callback) and once as raw Box2D with the
// same bodies as bullets. The combined benchmark runs both in the same iteration at 100, 300, 600
// and 1000 balls and reports their per-step times and how many times faster the engine is.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

constexpr int kBalls = 300;
constexpr int kSteps = 1000;
constexpr int kCompareSteps = 200;  // raw Box2D takes tens of milliseconds a step at 1000 balls
constexpr float kStep = 0.02f;
constexpr float kRadius = 0.1f;
constexpr float kSpeed = 80.f;  // the ball's speed after both speed-ups
constexpr float kHalfWidth = 4.5f, kHalfHeight = 8.f;
constexpr float kBoxHalf = 0.25f;
constexpr int kBallLayer = 9, kBoxLayer = 10;

struct Rect {
  b2Vec2 center, half;
};
struct Ball {
  b2Vec2 at, velocity;
};

// The walls and the 9 x 9 boxes, and balls placed clear of them with random directions.
struct Field {
  std::vector<Rect> solids;
  std::vector<Ball> balls;
};

Field MakeField(int count) {
  Field f;
  f.solids.push_back({{-kHalfWidth - 0.5f, 0}, {0.5f, kHalfHeight + 1}});
  f.solids.push_back({{kHalfWidth + 0.5f, 0}, {0.5f, kHalfHeight + 1}});
  f.solids.push_back({{0, -kHalfHeight - 0.5f}, {kHalfWidth + 1, 0.5f}});
  f.solids.push_back({{0, kHalfHeight + 0.5f}, {kHalfWidth + 1, 0.5f}});
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) f.solids.push_back({{-4.f + i, -6.4f + 1.6f * j}, {kBoxHalf, kBoxHalf}});
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-kHalfWidth + 0.2f, kHalfWidth - 0.2f),
      y(-kHalfHeight + 0.2f, kHalfHeight - 0.2f);
  std::uniform_real_distribution<float> angle(0, 2 * b2_pi);
  while (static_cast<int>(f.balls.size()) < count) {
    b2Vec2 p(x(random), y(random));
    bool clear = true;
    for (const Rect& r : f.solids)
      if (std::fabs(p.x - r.center.x) < r.half.x + 0.15f && std::fabs(p.y - r.center.y) < r.half.y + 0.15f)
        clear = false;
    if (!clear) continue;
    float a = angle(random);
    f.balls.push_back({p, {kSpeed * std::cos(a), kSpeed * std::sin(a)}});
  }
  return f;
}

const Field& TheField(int count = kBalls) {
  static std::map<int, Field> fields;
  auto found = fields.find(count);
  if (found == fields.end()) found = fields.emplace(count, MakeField(count)).first;
  return found->second;
}

// ---- Through the engine ----

class ContactCounter final : public Component {
 public:
  explicit ContactCounter(long& count) : count_(count) {}
  void OnCollisionEnter2D(const Collision2D&) override { ++count_; }
  void OnCollisionExit2D(const Collision2D&) override { ++count_; }

 private:
  long& count_;
};

class EngineField {
 public:
  explicit EngineField(int count = kBalls) {
    dir_ = std::filesystem::temp_directory_path() / "qz_physics_bench";
    EngineConfig config;
    config.dataDir = dir_.string();
    config.randomSeed = 1;
    Engine::Init(config);
    Physics2D::ResetSettings();
    Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer);
    auto bouncy = std::make_shared<PhysicsMaterial2D>(1.f, 0.f);
    for (const Rect& r : TheField(count).solids) {
      GameObject* o = GameObject::Create("Box");
      o->SetLayer(kBoxLayer);
      o->transform().SetPosition(Vector2{r.center.x, r.center.y});
      o->AddComponent<BoxCollider2D>()->SetSize({2 * r.half.x, 2 * r.half.y});
    }
    for (const Ball& b : TheField(count).balls) {
      GameObject* o = GameObject::Create("Ball");
      o->SetLayer(kBallLayer);
      o->transform().SetPosition(Vector2{b.at.x, b.at.y});
      auto* body = o->AddComponent<Rigidbody2D>();
      body->SetSweptCircle(true);
      auto* circle = o->AddComponent<CircleCollider2D>();
      circle->SetRadius(kRadius);
      circle->SetSharedMaterial(bouncy);
      o->AddComponent<ContactCounter>(contacts);
      body->SetVelocity({b.velocity.x, b.velocity.y});
    }
    Engine::Tick(0);  // Start calls, no step yet
  }
  ~EngineField() {
    Engine::Shutdown();
    std::filesystem::remove_all(dir_);
  }
  /// One frame of one fixed step: FixedUpdate, the physics step, the callbacks, Update.
  void Frame() { Engine::Tick(kStep); }
  /// The physics world alone: sync, step, write-back and delivery.
  void PhysicsStep() {
    PhysicsWorld& world = SceneManager::GetActiveScene().physics();
    world.Step(kStep);
    world.DeliverContacts();
  }
  long contacts = 0;

 private:
  std::filesystem::path dir_;
};

// ---- Raw Box2D ----

class RawField {
 public:
  explicit RawField(int count = kBalls) : world_(b2Vec2(0, 0)) {
    for (const Rect& r : TheField(count).solids) {
      b2BodyDef def;
      def.position = r.center;
      b2PolygonShape box;
      box.SetAsBox(r.half.x, r.half.y);
      world_.CreateBody(&def)->CreateFixture(&box, 0.f);
    }
    for (const Ball& b : TheField(count).balls) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.bullet = true;
      def.position = b.at;
      def.linearVelocity = b.velocity;
      b2CircleShape circle;
      circle.m_radius = kRadius;
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.density = 1.f;
      fixture.friction = 0.f;
      fixture.restitution = 1.f;
      fixture.restitutionThreshold = 0.f;
      fixture.filter.groupIndex = -1;  // balls pass through each other
      world_.CreateBody(&def)->CreateFixture(&fixture);
    }
  }
  void Step() { world_.Step(kStep, 8, 3); }

 private:
  b2World world_;
};

// Seconds per fixed step, shown with an SI prefix (m, u).
benchmark::Counter PerStep(const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The thread's own CPU time, so that the figures hold on a busy machine too.
double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

template <class F>
double MicrosPerStep(F&& step, int steps = kSteps) {
  const double start = CpuMicros();
  for (int i = 0; i < steps; ++i) step();
  return (CpuMicros() - start) / steps;
}

// The game's fixed step (the whole frame of one step, and the physics world alone) against raw
// Box2D stepping the same bodies; the argument is the number of balls.
void BM_EngineVersusRawBox2D(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  double engineFrame = 0, enginePhysics = 0, raw = 0;
  long contacts = 0;
  for (auto _ : state) {
    {
      EngineField field(count);
      engineFrame += MicrosPerStep([&] { field.Frame(); }, kCompareSteps);
      contacts += field.contacts;
    }
    {
      EngineField field(count);
      enginePhysics += MicrosPerStep([&] { field.PhysicsStep(); }, kCompareSteps);
    }
    RawField rawField(count);
    raw += MicrosPerStep([&] { rawField.Step(); }, kCompareSteps);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["engine_frame_us"] = engineFrame / n;
  state.counters["engine_physics_us"] = enginePhysics / n;
  state.counters["raw_box2d_us"] = raw / n;
  state.counters["faster_frame"] = raw / engineFrame;
  state.counters["faster_physics"] = raw / enginePhysics;
  state.counters["contacts_per_step"] = contacts / n / kCompareSteps;
}
BENCHMARK(BM_EngineVersusRawBox2D)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The game's fixed step alone at 100 to 1000 balls: how its cost grows with the volley.
void BM_GameFixedStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  double frame = 0;
  for (auto _ : state) {
    EngineField field(count);
    frame += MicrosPerStep([&] { field.Frame(); });
  }
  state.counters["frame_us"] = frame / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFixedStep)->Arg(100)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EngineFrames(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto field = std::make_unique<EngineField>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) field->Frame();
    state.PauseTiming();
    field.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] = PerStep(state);
}
BENCHMARK(BM_EngineFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RawBox2D(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto field = std::make_unique<RawField>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) field->Step();
  }
  state.counters["per_step"] = PerStep(state);
}
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
