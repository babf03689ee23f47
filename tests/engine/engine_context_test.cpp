// The engine context: every Engine::Init starts from nothing the last engine left behind, neither
// in the state the frame loop keeps between frames nor in the settings the game changes.
#include <functional>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// Not the origin, so a pointer position carried over can be told from the Vector2{} a fresh engine
// reports.
constexpr Vector2 kMiddle{540, 960};

using EngineContextTest = EngineTest;

// Runs each case twice: first inside one engine, to prove that the leftover can be seen at all,
// then across a restart, to prove that it is gone. A new piece of engine state is covered by
// adding a row with its own leave and fresh.
TEST_F(EngineContextTest, AnEngineStartsWithoutWhatTheLastOneLeftBehind) {
  struct Leftover {
    const char* what;
    std::function<void()> leave;  // done in one engine
    std::function<bool()> fresh;  // read in the next one, after its first frame
  };
  const Leftover cases[] = {
      {"a finger held down",
       [] {
         Input::InjectPointerAtScreen(PointerPhase::Down, kMiddle);
         Frames(1);
       },
       [] { return !Input::GetPointerHeld(Input::kFirstTouchPointerId) && Input::mousePosition() == Vector2{}; }},
      {"a press queued after the last frame", [] { Input::InjectPointerAtScreen(PointerPhase::Down, kMiddle); },
       [] { return !Input::GetPointerHeld(Input::kFirstTouchPointerId); }},
      {"a back key queued after the last frame", [] { Input::InjectBackKey(); },
       [] { return !Input::GetBackKeyDown(); }},
      {"two layers that pass through each other", [] { Physics2D::IgnoreLayerCollision(8, 9); },
       [] { return !Physics2D::GetIgnoreLayerCollision(8, 9); }},
      {"queries that report triggers", [] { Physics2D::SetQueriesHitTriggers(true); },
       [] { return !Physics2D::queriesHitTriggers(); }},
      {"a canvas kept across scene loads",
       [] { GameObject::DontDestroyOnLoad(&GameObject::Create("Canvas")->AddComponent<Canvas>()->gameObject()); },
       [] { return Canvas::ActiveCanvases().empty(); }},
      {"a camera", [] { GameObject::Create("Camera")->AddComponent<Camera>(); },
       [] { return Camera::main() == nullptr; }},
      {"a collider in the world",
       [] {
         GameObject::Create("Box")->AddComponent<BoxCollider2D>()->SetSize({1, 1});
         Frames(1);
       },
       [] {
         // The query box has the size and place of the collider, which sits at its object's
         // default position, so a collider that survived would be found.
         return Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0).empty();
       }},
      {"a texture made at run time", [] { RenderSystem::Active()->CreateTexture("test/left", Image(2, 2)); },
       [] { return RenderSystem::Active()->FindTexture("test/left") == nullptr; }},
  };
  for (const Leftover& c : cases) {
    SCOPED_TRACE(c.what);
    c.leave();
    // Delivers what leave queued. A single frame, because the back key reads as down for one frame
    // only and fresh has to look during it.
    Frames(1);
    // Without this check a leave that did nothing would pass the second half unnoticed.
    EXPECT_FALSE(c.fresh()) << "within one engine the leftover shows";
    Restart();
    // No frame runs between this and the restart, so queued presses and keys are still undelivered
    // when the engine is replaced.
    c.leave();
    Restart();
    // Gives an event that outlived the restart the chance to be dispatched before fresh looks.
    Frames(1);
    EXPECT_TRUE(c.fresh());
  }
}

}  // namespace
