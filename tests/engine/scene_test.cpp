// Scenes: loads by name and build index, at the end of the frame or asynchronously, and the
// objects that survive them.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Loads scenes that each build one root object and checks which objects are destroyed, kept or
// created on the way. The fixture registers three scenes whose builders add a component that
// writes its object's name to the shared list destroyed, then loads Start and runs a frame.
// Loading only requests a change, so a test must run frames before it looks at the new scene.
// Handles are used for objects that may die, as they turn false where a plain pointer would
// dangle.
class Farewell : public Component {
 public:
  explicit Farewell(std::vector<std::string>& log) : log_(log) {}
  void OnDestroy() override { log_.push_back(gameObject().name()); }

 private:
  std::vector<std::string>& log_;
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (auto [name, index] : {std::pair{"Start", 0}, std::pair{"Main", 1}, std::pair{"Game", 2}}) {
      // The builder is called later, at each load, so it keeps its own std::string of the name,
      // which also lets + append "Root" to it.
      SceneManager::RegisterScene(name, index, [this, name = std::string(name)](Scene&) {
        GameObject::Create(name + "Root")->AddComponent<Farewell>(destroyed);
      });
    }
    SceneManager::LoadScene("Start");
    Frames(1);
  }
  std::vector<std::string> destroyed;
};

TEST_F(SceneTest, LoadReplacesTheActiveSceneAtTheEndOfTheFrame) {
  Handle<GameObject> root = GameObject::Find("StartRoot");
  ASSERT_TRUE(root);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");

  SceneManager::LoadScene("Main");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start") << "nothing changes before the frame ends";
  EXPECT_TRUE(root);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_FALSE(root);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"StartRoot"}));
  EXPECT_NE(GameObject::Find("MainRoot"), nullptr);

  SceneManager::LoadScene(2);
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneTest, UnknownScenesChangeNothing) {
  SceneManager::LoadScene("Nowhere");
  SceneManager::LoadScene(7);
  AsyncOperation async = SceneManager::LoadSceneAsync("Nowhere");
  Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
  // One line for each failed request: by name, by index and asynchronous.
  EXPECT_EQ(problems_.size(), 3u);
  EXPECT_TRUE(async.isDone()) << "a failed load does not keep a loading screen waiting";
}

TEST_F(SceneTest, ObjectsKeptOnLoadSurviveWithTheirChildren) {
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* child = GameObject::Create("Child", &keeper->transform());
  child->AddComponent<Farewell>(destroyed);
  // Only the parent is marked; the child moves to the persistent scene with it.
  GameObject::DontDestroyOnLoad(keeper);
  Handle<GameObject> keeperHandle = keeper, childHandle = child;

  SceneManager::LoadScene("Main");
  Frames(1);
  SceneManager::LoadScene("Game");
  Frames(1);
  EXPECT_TRUE(keeperHandle);
  EXPECT_TRUE(childHandle);
  EXPECT_EQ(child->scene(), &SceneManager::PersistentScene());
  EXPECT_EQ(GameObject::Find("Keeper/Child"), child);
  // The child would log itself here if either load had destroyed it.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"StartRoot", "MainRoot"}));

  GameObject::Destroy(keeper);
  Frames(1);
  EXPECT_FALSE(childHandle);
}

TEST_F(SceneTest, AsyncLoadActivatesOneFrameLaterAndCanBeHeld) {
  AsyncOperation load = SceneManager::LoadSceneAsync("Main");
  EXPECT_FALSE(load.isDone());
  Frames(1);
  EXPECT_FALSE(load.isDone());
  // Progress stops at 0.9 while the scene is ready but not yet activated, and reaches 1 on
  // activation.
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
  Frames(1);
  EXPECT_TRUE(load.isDone());
  EXPECT_FLOAT_EQ(load.progress(), 1.f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");

  AsyncOperation held = SceneManager::LoadSceneAsync(2);
  // Must be called before the second frame runs, as the load would otherwise activate then.
  held.SetAllowSceneActivation(false);
  Frames(10);
  EXPECT_FALSE(held.isDone());
  EXPECT_FLOAT_EQ(held.progress(), 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  held.SetAllowSceneActivation(true);
  // The load was ready all along, so a single frame after the release completes it.
  Frames(1);
  EXPECT_TRUE(held.isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

// A body kept across loads (a pooled ball) must still meet the walls of each new scene.
TEST_F(SceneTest, KeptBodiesCollideWithTheObjectsOfLaterScenes) {
  GameObject* ball = GameObject::Create("Ball");
  auto* body = ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  GameObject::DontDestroyOnLoad(ball);
  Handle<Rigidbody2D> bodyHandle = body;

  for (const char* scene : {"Main", "Game"}) {
    SceneManager::LoadScene(scene);
    // The load also removes the wall made in the previous pass, since that wall belonged to the
    // scene being replaced.
    Frames(1);
    // The ball keeps its position across loads, so it is put back above the place of the new wall.
    ball->transform().SetPosition({0, 0});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, -1});
    // The wall's top is at -1 + 0.1 = -0.9, so a ball of radius 0.2 comes to rest near y = -0.7,
    // between the bounds of -0.5 and -0.85 below.
    wall->AddComponent<BoxCollider2D>()->SetSize({4, 0.2f});
    body->SetVelocity({0, -5});
    // Half a second at 5 units per second is at least 2.5 units of travel, far beyond the wall if
    // the ball did not collide.
    Frames(30);
    ASSERT_TRUE(bodyHandle) << scene;
    const float y = ball->transform().position().y;
    EXPECT_LT(y, -0.5f) << "the ball did not move in " << scene;
    EXPECT_GT(y, -0.85f) << "the ball fell through the wall of " << scene;
  }
}

TEST_F(SceneTest, NewObjectsGoToTheActiveScene) {
  GameObject* object = GameObject::Create("Loose");
  EXPECT_EQ(object->scene(), &SceneManager::GetActiveScene());
  std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
  // The two roots are StartRoot, built by the scene, and Loose; the newest comes last.
  EXPECT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots.back(), object);
}

}  // namespace
