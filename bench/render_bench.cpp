// Cost of drawing a busy board frame: 54 numbered bricks, 300 balls, a dotted guide and a HUD,
// through the null renderer (what headless runs pay for the world pass) and through SDL's
// software renderer offscreen (the full pipeline with real rasterising), with labels that stay
// the same (text cache hits) or change every frame (a new rasterisation per label).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Builds a fixed scene in a running engine and times whole frames of it. Each benchmark only
// chooses a backend and whether labels change, then hands over to RunFrames, which starts the
// engine, builds the board, loops over HUD submission and RenderFrame, and shuts the engine down.
// The active RenderSystem is shared state that exists between those two ends, and Board keeps the
// label pointers so the loop can rewrite their text.
struct Board {
  std::vector<TextMesh*> labels;
};

// Needs Engine::Init to have run, because it dereferences the active RenderSystem at once.
Board BuildBoard() {
  RenderSystem& rs = *RenderSystem::Active();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  Texture* brick =
      rs.CreateTexture("bench/brick", ProceduralTextures::RoundedRect(128, 128, 15, Color::Hex(0x3D8BFF)));
  Texture* ball = rs.CreateTexture("bench/ball", ProceduralTextures::Disc(64, Color::white(), 10));
  Board board;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 9; ++c) {
      GameObject* b = GameObject::Create("brick");
      b->transform().SetPosition({-4.6f + c * 1.15f, 6.5f - r * 1.15f, 0});
      // 128 pixels over 1.05 units, against a grid step of 1.15, leaves a gap of 0.1 between
      // bricks.
      b->AddComponent<SpriteRenderer>()->sprite = Sprite::Whole(brick, 128 / 1.05f);
      auto* t = GameObject::Create("num", &b->transform())->AddComponent<TextMesh>();
      // Gives 10 to 63, so the 54 labels all differ and have two digits each.
      t->text = std::to_string(10 + r * 9 + c);
      t->fontSize = 0.42f;
      t->weight = FontWeight::Bold;
      t->outlineWidth = 0.03f;
      t->sortingOrder = 1;
      board.labels.push_back(t);
    }
  for (int i = 0; i < 300; ++i) {
    GameObject* b = GameObject::Create("ball");
    // Thirty balls to a row: i = 65 lands in column 5 of row 2, at x = -3.3 and y = -5.
    b->transform().SetPosition({-5 + (i % 30) * 0.34f, -6 + (i / 30) * 0.5f, 0});
    auto* s = b->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Whole(ball, 64 / 0.25f);
    s->sortingOrder = 5;
  }
  auto* guide = GameObject::Create("guide")->AddComponent<LineRenderer>();
  guide->SetPositions({{0, -6.22f}, {5.2f, -1}, {2, 2.3f}});
  guide->material.dotted = true;
  return board;
}

void SubmitHud(RenderSystem& rs) {
  ScreenQuad bar;
  bar.rect = {40, 1700, 1000, 160};
  bar.color = Color::Hex(0x2A3270);
  rs.SubmitScreenQuad(bar);
  ScreenText score;
  score.text = "Score 4 250";
  score.box = bar.rect;
  score.fontSize = 64;
  score.order = 1;
  rs.SubmitScreenText(score);
}

// The library may call a benchmark several times to settle its iteration count, so each call pairs
// Init with Shutdown and builds its board anew.
void RunFrames(benchmark::State& state, std::unique_ptr<RenderBackend> backend, bool changingLabels) {
  Engine::Init(EngineConfig{}, std::move(backend));
  Board board = BuildBoard();
  RenderSystem& rs = *RenderSystem::Active();
  int frame = 0;
  for (auto _ : state) {
    // With 54 labels i stays below 100, so no text repeats within a frame or across frames: label
    // 5 reads 205 in frame 2 and 305 in frame 3.
    if (changingLabels)
      for (size_t i = 0; i < board.labels.size(); ++i) board.labels[i]->text = std::to_string(frame * 100 + i);
    SubmitHud(rs);
    rs.RenderFrame();
    ++frame;
  }
  // Read before Shutdown, while the engine is still up; it covers the last frame only, not a sum.
  state.counters["draws"] = rs.lastFrameDrawCount();
  Engine::Shutdown();
}

void BM_NullRendererFrame(benchmark::State& state) { RunFrames(state, nullptr, false); }
void BM_SoftwareFrameSteadyLabels(benchmark::State& state) {
  RunFrames(state, SdlRenderBackend::CreateOffscreen({540, 960}), false);
}
void BM_SoftwareFrameChangingLabels(benchmark::State& state) {
  RunFrames(state, SdlRenderBackend::CreateOffscreen({540, 960}), true);
}

BENCHMARK(BM_NullRendererFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftwareFrameSteadyLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrameChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
