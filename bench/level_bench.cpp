// Cost of the level scene at its busiest, booted headless through GameApp as the game starts:
// one fixed step with a volley of 300 balls in flight under a full board of 81 strong bricks
// (physics, contacts and the game's rules on every hit), the physics world's share of that step,
// one frame of the same scene drawn by SDL's software renderer offscreen beside a plain SDL program
// drawing as many sprites, bricks and cached labels, and how many game seconds a headless run
// plays per wall second with a normal volley of 50 balls on a shipped level and with a volley of
// 300 on a board of our own.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchAssets.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/Engine.h"
#include "play/BallControll.h"
#include "play/BoardGeometry.h"
#include "play/GameControll.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayLayers.h"
#include "scenes/templates/PlayTemplates.h"

namespace fs = std::filesystem;
using engine::Vector2;

namespace {

constexpr float kStep = 0.02f;
constexpr int kVolley = 300;
constexpr int kStrongBrick = 1000000;    // no brick breaks during a run
constexpr int kNormalVolleyLevel = 109;  // a shipped level that starts with 50 balls

// A private folder for one run: the data directory, and for the full board an assets folder
// holding the shipped tables and pictures with a level map and start-ball table of our own.
class RunFolder {
 public:
  explicit RunFolder(const std::string& name)
      : root_(fs::temp_directory_path() / ("qz_level_bench_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
  }
  ~RunFolder() { fs::remove_all(root_); }

  std::string data() const { return (root_ / "data").string(); }
  std::string assets() const { return (root_ / "assets").string(); }

  /// Level 1 is every visible cell a square of kStrongBrick, played with a volley of kVolley.
  void WriteFullBoardAssets() const {
    WriteAssets(std::vector<int32_t>(BoardGeometry::kVisibleCells, kStrongBrick), kVolley);
  }
  /// Level 1 is a checkerboard of squares that take a few volleys, played with `balls` balls.
  void WriteVolleyAssets(int balls) const {
    std::vector<int32_t> values(BoardGeometry::kVisibleCells, 0);
    for (size_t cell = 0; cell < values.size(); cell += 2) values[cell] = 40 * balls;
    WriteAssets(values, balls);
  }

 private:
  /// Level 1 of these brick values (0: an empty cell), started with `balls` balls.
  void WriteAssets(const std::vector<int32_t>& values, int balls) const {
    std::vector<int32_t> keys(values.size(), 0);
    for (size_t cell = 0; cell < values.size(); ++cell) keys[cell] = values[cell] > 0 ? 1 : 0;
    BenchAssets::Write(root_ / "assets", keys, values, balls);
  }

  fs::path root_;
};

// Seconds of processor time this thread has used: on a busy machine the wall clock also counts
// the time other programs had the core.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void Fail(benchmark::State& state, const std::string& why) {
  state.SkipWithError(why.c_str());
  GameApp::Stop();
}

bool StartGame(benchmark::State& state, const RunFolder& folder, int level, bool ownAssets,
               std::unique_ptr<engine::RenderBackend> renderer = nullptr) {
  AppOptions options;
  options.headless = true;
  options.dataDir = folder.data();
  if (ownAssets) options.assetsDir = folder.assets();
  options.seed = 7;
  options.clock = "2024-06-01 12:00:00";
  options.level = level;
  if (const std::string error = GameApp::Start(options, std::move(renderer)); !error.empty()) {
    state.SkipWithError(error.c_str());
    return false;
  }
  Driver driver;
  if (!driver.Until("aiming", 5).ok) {
    Fail(state, "the level did not start");
    return false;
  }
  // Level 1 opens with its tip, and a press on it only closes it: the bench's first shot must fly.
  if (driver.Until("object:Tutorial", 0).ok) {
    driver.Pointer(Driver::PointerPhase::Down, {0, 0});
    driver.Pointer(Driver::PointerPhase::Up, {0, 0});
  }
  return true;
}

// The volley over the full board. A ball under a full board is home a fraction of a second after
// it leaves, so the floor loses its "bottom" tag while the bench runs: the balls bounce between
// the floor and the bottom row and stay in flight, each hit on a brick running the brick's rules.
class FullBoardVolley {
 public:
  /// Launches the volley straight up and runs until all of it is in flight.
  bool Launch() {
    floor_ = engine::GameObject::Find("Floor");
    if (!floor_) return false;
    floor_->SetTag("Untagged");
    const Vector2 from = GameControll::instane->posBallFirst;
    // A little off the vertical, so that the balls spread over the row instead of one column.
    const Vector2 aim{from.x + 0.35f, 0};
    driver_.Pointer(Driver::PointerPhase::Down, aim);
    driver_.Pointer(Driver::PointerPhase::Up, aim);
    for (int frame = 0; frame < 60 * 60 && InFlight() < kVolley; ++frame) driver_.Frames(1);
    return InFlight() == kVolley;
  }

  /// Brings the balls home and lets the board step, so that the turn ends as the game ends it
  /// (the speed-up goes back to x1 for the next run in this process).
  bool Land() {
    floor_->SetTag(std::string(PlayLayers::kBottomTag));
    return driver_.Until("aiming", 120).ok;
  }
  /// A new volley when some of the last one went home.
  bool Refresh() { return Land() && Launch(); }

  /// Balls of the volley that are out on the board, not rolling home.
  static int InFlight() {
    const ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get();
    if (!pools || !pools->ballPooler) return 0;
    int n = 0;
    for (const auto& handle : pools->ballPooler->PooledObjects)
      if (const engine::GameObject* ball = handle.get(); ball && ball->activeInHierarchy())
        if (const auto* c = ball->GetComponent<BallControll>(); c && !c->end) ++n;
    return n;
  }

 private:
  Driver driver_;
  engine::GameObject* floor_ = nullptr;
};

// Runs `measure` once per iteration with the full board's volley in flight, refreshing the volley
// (untimed) whenever a ball has gone home.
template <class Measure>
void RunFullBoard(benchmark::State& state, std::unique_ptr<engine::RenderBackend> renderer, Measure measure) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  RunFolder folder("full");
  folder.WriteFullBoardAssets();
  if (!StartGame(state, folder, 1, true, std::move(renderer))) return;
  FullBoardVolley volley;
  if (!volley.Launch()) return Fail(state, "the volley did not get all its balls out");
  for (auto _ : state) {
    measure();
    state.PauseTiming();
    if (FullBoardVolley::InFlight() < kVolley && !volley.Refresh()) {
      state.ResumeTiming();
      return Fail(state, "the volley could not be launched again");
    }
    state.ResumeTiming();
  }
  state.counters["balls"] = FullBoardVolley::InFlight();
  state.counters["draws"] = engine::RenderSystem::Active()->lastFrameDrawCount();
  if (!volley.Land()) return Fail(state, "the volley did not come home");
  GameApp::Stop();
  engine::Log::SetSink({});
}

// One frame of exactly one fixed step through the whole engine: FixedUpdate, the physics step,
// the contact callbacks (hits, effects, labels), routines, Update and the null renderer. The
// counters split each step into Box2D's own time (its profile of the step) and the rest: our
// engine around it and the game. Both come from the same steps, so a busy machine moves them
// together.
void BM_LevelStep300Balls(benchmark::State& state) {
  double box2dMs = 0, totalMs = 0, collideMs = 0, solveMs = 0, toiMs = 0, pieces = 0;
  long steps = 0;
  RunFullBoard(state, nullptr, [&] {
    const auto start = std::chrono::steady_clock::now();
    GameApp::Frame(kStep);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const engine::PhysicsStepProfile& profile = engine::SceneManager::GetActiveScene().physics().lastStep();
    box2dMs += profile.stepMs;
    collideMs += profile.collideMs;
    solveMs += profile.solveMs;
    toiMs += profile.continuousMs;
    pieces += profile.pieces;
    ++steps;
  });
  if (steps == 0) return;
  state.counters["box2d_us"] = 1000 * box2dMs / steps;
  state.counters["rest_us"] = 1000 * (totalMs - box2dMs) / steps;
  // Box2D's own split: narrow phase, the solver with its islands, the continuous (TOI) pass.
  state.counters["collide_us"] = 1000 * collideMs / steps;
  state.counters["solve_us"] = 1000 * solveMs / steps;
  state.counters["toi_us"] = 1000 * toiMs / steps;
  state.counters["sub_steps"] = pieces / steps;
}
BENCHMARK(BM_LevelStep300Balls)->Unit(benchmark::kMicrosecond)->MinTime(2);

// Box2D alone on the same world: the live scene's bodies and the fixtures that balls meet are
// copied into a bare b2World (balls in one negative group, so they pass through each other, as
// the layer matrix has them), which is then stepped as the engine steps its own.
class RawCopy {
 public:
  RawCopy(b2World& live, int pieces) : world_(b2Vec2(0, 0)), pieces_(pieces) {
    for (b2Body* body = live.GetBodyList(); body; body = body->GetNext()) {
      b2BodyDef def;
      def.type = body->GetType();
      def.position = body->GetPosition();
      def.angle = body->GetAngle();
      def.linearVelocity = body->GetLinearVelocity();
      def.angularVelocity = body->GetAngularVelocity();
      def.bullet = body->IsBullet();
      def.awake = body->IsAwake();
      def.enabled = body->IsEnabled();
      def.fixedRotation = body->IsFixedRotation();
      b2Body* copy = world_.CreateBody(&def);
      for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const auto* collider = reinterpret_cast<const engine::Collider2D*>(fixture->GetUserData().pointer);
        const int layer = collider ? collider->gameObject().layer() : 0;
        const bool ball = layer == PlayLayers::kBall;
        if (fixture->IsSensor() || (!ball && engine::Physics2D::GetIgnoreLayerCollision(PlayLayers::kBall, layer)))
          continue;
        b2FixtureDef fd;
        fd.shape = fixture->GetShape();
        fd.density = fixture->GetDensity();
        fd.friction = fixture->GetFriction();
        fd.restitution = fixture->GetRestitution();
        fd.restitutionThreshold = fixture->GetRestitutionThreshold();
        if (ball) fd.filter.groupIndex = -1;
        copy->CreateFixture(&fd);
      }
    }
  }
  /// One step cut into as many pieces as the engine cuts its own.
  void Step() {
    for (int piece = 0; piece < pieces_; ++piece) world_.Step(kStep / pieces_, 8, 3);
  }
  int contacts() const { return world_.GetContactCount(); }

 private:
  b2World world_;
  int pieces_;
};

void BM_RawBox2DSameWorld300Balls(benchmark::State& state) {
  std::unique_ptr<RawCopy> raw;
  int liveContacts = 0;
  RunFullBoard(state, nullptr, [&] {
    if (!raw) {
      state.PauseTiming();
      engine::PhysicsWorld& physics = engine::SceneManager::GetActiveScene().physics();
      liveContacts = physics.native().GetContactCount();
      raw = std::make_unique<RawCopy>(physics.native(), physics.lastStep().pieces);
      state.ResumeTiming();
    }
    raw->Step();
  });
  state.counters["contacts_live"] = liveContacts;
  if (raw) state.counters["contacts_raw"] = raw->contacts();
}
BENCHMARK(BM_RawBox2DSameWorld300Balls)->Unit(benchmark::kMicrosecond)->MinTime(2);

// One drawn frame of the moving scene: the world and the HUD through SDL's software renderer into
// an offscreen surface of width x height. The step that moves the scene is not timed.
void BM_LevelRenderedFrame300Balls(benchmark::State& state) {
  const engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  auto backend = engine::SdlRenderBackend::CreateOffscreen(size);
  if (!backend) return state.SkipWithError("SDL cannot make an offscreen renderer");
  int redraws = 0;
  RunFullBoard(state, std::move(backend), [&] {
    state.PauseTiming();
    GameApp::Frame(kStep);
    state.ResumeTiming();
    engine::RenderSystem::Active()->RenderFrame();
    redraws = engine::RenderSystem::Active()->backdrop().redraws();
  });
  // Times the kept background was drawn again: once, unless something behind the board moved.
  state.counters["backdrop_redraws"] = redraws;
}
BENCHMARK(BM_LevelRenderedFrame300Balls)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The floor for that frame: a plain SDL program on the same software renderer, drawing what the
// scene draws straight through SDL with everything prepared up front: the background as one
// texture, 81 bricks, their 81 outlined labels from cached textures, and 300 balls with their
// trails, every picture already at its drawn size and in its colour, so every blit is untinted
// (SDL's fastest), as the game's kept pictures with their baked tints are.
class PlainSdlFrame {
 public:
  explicit PlainSdlFrame(engine::PixelSize size) : size_(size) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_ || TTF_Init() != 0) return;
    ttf_ = true;
    // The world's scale of the level scene: the picture's height over the camera's view.
    ppu_ = size.height / (2 * engine::Camera::kDefaultOrthographicSize);
    background_ = Upload(engine::ProceduralTextures::VerticalGradient(
        size.width, size.height, engine::Color::Hex(0x0E1330), engine::Color::Hex(0x1B2250)));
    SDL_SetTextureBlendMode(background_, SDL_BLENDMODE_NONE);
    const int brick = Pixels(PlayTemplates::kBrickSize), ball = Pixels(2 * PlayTemplates::kBallRadius * 1.5f);
    brick_ = Upload(engine::ProceduralTextures::RoundedRect(brick, brick, brick / 8, engine::Color::Hex(0xFF9A3D)));
    ball_ = Upload(engine::ProceduralTextures::Disc(ball, engine::Color::white(), ball / 6));
    trail_ = Upload(engine::ProceduralTextures::VerticalGradient(
        Pixels(0.6f), Pixels(0.2f), engine::Color::Hex(0xDDE8FF), engine::Color::Hex(0xDDE8FF, 0)));
    const std::string font = engine::RenderSystem::Active()->fonts().Choose("0", engine::FontWeight::Bold).path;
    fill_ = TTF_OpenFont(font.c_str(), Pixels(0.5f));
    outline_ = TTF_OpenFont(font.c_str(), Pixels(0.5f));
    if (!fill_ || !outline_) return;
    TTF_SetFontOutline(outline_, std::max(1, Pixels(0.04f)));
    for (int i = 0; i < kBricks; ++i)
      labels_.push_back({Text(fill_, i, {255, 255, 255, 255}), Text(outline_, i, {10, 14, 36, 255})});
  }
  ~PlainSdlFrame() {
    for (auto [fill, outline] : labels_) {
      SDL_DestroyTexture(fill);
      SDL_DestroyTexture(outline);
    }
    if (fill_) TTF_CloseFont(fill_);
    if (outline_) TTF_CloseFont(outline_);
    if (ttf_) TTF_Quit();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ready() const { return !labels_.empty(); }

  void Draw(int frame) {
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    const int pitch = size_.width / 10, top = size_.height / 4;
    for (int i = 0; i < kBricks; ++i) {
      const int x = pitch / 2 + (i % 9) * pitch, y = top + (i / 9) * pitch;
      Blit(brick_, x, y);
      auto [fill, outline] = labels_[static_cast<size_t>(i)];
      Blit(outline, x, y);
      Blit(fill, x, y);
    }
    for (int i = 0; i < kBalls; ++i) {
      // Spread over the lower field and moving, as a volley is.
      const int x = (i * 37 + frame * 5) % size_.width,
                y = size_.height / 2 + (i * 53 + frame * 3) % (size_.height / 3);
      Blit(trail_, x - Pixels(0.3f), y);
      Blit(ball_, x, y);
    }
  }

 private:
  static constexpr int kBricks = BoardGeometry::kVisibleCells, kBalls = kVolley;

  int Pixels(float units) const { return std::max(1, static_cast<int>(std::lround(units * ppu_))); }
  SDL_Texture* Upload(const engine::Image& image) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width(),
                                       image.height());
    SDL_UpdateTexture(t, nullptr, image.pixels().data(), image.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }
  SDL_Texture* Text(TTF_Font* font, int i, SDL_Color color) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::to_string(kStrongBrick - i).c_str(), color);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    return t;
  }
  void Blit(SDL_Texture* t, int x, int y) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    const SDL_Rect dst{x - w / 2, y - h / 2, w, h};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
  }

  engine::PixelSize size_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ttf_ = false;
  float ppu_ = 1;
  SDL_Texture *background_ = nullptr, *brick_ = nullptr, *ball_ = nullptr, *trail_ = nullptr;
  TTF_Font *fill_ = nullptr, *outline_ = nullptr;
  std::vector<std::pair<SDL_Texture*, SDL_Texture*>> labels_;
};

// The plain SDL frame, in the same run as the game's, so that the note can give their ratio.
void BM_PlainSdlFrame300Balls(benchmark::State& state) {
  const engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  // The engine is up only for the font choice, as the game's frame makes it.
  engine::Engine::Init(engine::EngineConfig{}, nullptr);
  {
    PlainSdlFrame plain(size);
    if (!plain.ready()) {
      state.SkipWithError("SDL cannot make the plain frame");
    } else {
      int frame = 0;
      for (auto _ : state) plain.Draw(frame++);
    }
  }
  engine::Engine::Shutdown();
}
BENCHMARK(BM_PlainSdlFrame300Balls)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// A level played headless turn after turn with aims from a fixed list, as the level checker
// plays it; each iteration is one turn. The counter is game seconds per wall second. `level` is a
// shipped level, or with `volley` set level 1 of a board of our own played with that many balls.
void PlayHeadlessTurns(benchmark::State& state, int level, int volley = 0) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  const Vector2 aims[] = {{0.6f, 0}, {-1.2f, 0}, {2.4f, 0}, {-3.0f, 0}, {0.1f, 0}, {4.0f, 2}, {-4.0f, 2}};
  // As the headless game runs: frames are not drawn.
  const auto discarding = [] {
    return std::make_unique<engine::NullRenderBackend>(engine::PixelSize{1080, 1920},
                                                       engine::NullRenderBackend::Mode::Discard);
  };
  auto start = [&](std::unique_ptr<RunFolder>& folder) {
    folder = std::make_unique<RunFolder>("volley");
    if (volley > 0) folder->WriteVolleyAssets(volley);
    return StartGame(state, *folder, level, volley > 0, discarding());
  };
  std::unique_ptr<RunFolder> folder;
  if (!start(folder)) return;
  Driver driver;
  double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
  int turn = 0, balls = 0;
  for (auto _ : state) {
    const GameControll& c = *GameControll::instane;
    balls = GameControll::VolleySize();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    const float gameStart = driver.Frames(0);
    driver.Pointer(Driver::PointerPhase::Down, aims[turn % std::size(aims)]);
    driver.Pointer(Driver::PointerPhase::Up, aims[turn % std::size(aims)]);
    bool ended = false;
    while (!driver.Until("aiming", 0.25f).ok) {
      ended = (c.panelEndgame && c.panelEndgame->activeInHierarchy()) ||
              (c.panelContinue && c.panelContinue->activeInHierarchy());
      if (ended) break;
    }
    gameSeconds += driver.Frames(0) - gameStart;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    cpuSeconds += ThreadSeconds() - cpuStart;
    ++turn;
    if (ended) {
      // A won or lost level starts again from its map, in a fresh data directory.
      state.PauseTiming();
      GameApp::Stop();
      if (!start(folder)) return;
      state.ResumeTiming();
    }
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_cpu_s"] = gameSeconds / cpuSeconds;
  state.counters["game_s_per_turn"] = gameSeconds / turn;
  state.counters["volley"] = balls;
  GameApp::Stop();
  engine::Log::SetSink({});
}

void BM_HeadlessVolleyOf50(benchmark::State& state) { PlayHeadlessTurns(state, kNormalVolleyLevel); }
BENCHMARK(BM_HeadlessVolleyOf50)->Unit(benchmark::kMillisecond)->MinTime(5);

// The same with a volley of 300 balls on a board of our own.
void BM_HeadlessVolleyOf300(benchmark::State& state) { PlayHeadlessTurns(state, 1, kVolley); }
BENCHMARK(BM_HeadlessVolleyOf300)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
