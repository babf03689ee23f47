// KeepSingleton: the start-up of the game's long-lived components. The first instance is kept
// across scene loads, a later copy destroys itself, and the instance clears as the kept one goes.
#include <optional>

#include "EngineTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

class Solo : public Component {
 public:
  inline static Handle<Solo> instance;
  void Awake() override { setUp = KeepSingleton(*this, instance); }
  void OnDestroy() override { ForgetSingleton(*this, instance); }
  bool setUp = false;  // the set-up after KeepSingleton ran
};

// Sits below the kept object and notes whether the instance still reads as set when it goes.
class Witness : public Component {
 public:
  explicit Witness(std::optional<bool>& seen) : seen_(seen) {}
  void OnDestroy() override { seen_ = static_cast<bool>(Solo::instance); }

 private:
  std::optional<bool>& seen_;
};

class KeepSingletonTest : public EngineTest {
 protected:
  static Solo* MakeSolo(const char* name) { return GameObject::Create(name)->AddComponent<Solo>(); }
};

TEST_F(KeepSingletonTest, ALaterCopyIsDestroyedAndTheFirstStaysTheInstance) {
  Solo* first = MakeSolo("First");
  Solo* copy = MakeSolo("Copy");
  EXPECT_TRUE(first->setUp);
  EXPECT_FALSE(copy->setUp) << "the copy skips its set-up";
  Handle<GameObject> copyObject = &copy->gameObject();
  Frames(1);
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(Solo::instance.get(), first) << "the copy's OnDestroy leaves the kept instance alone";
}

TEST_F(KeepSingletonTest, TheFirstSurvivesASceneLoadThatBringsACopy) {
  SceneManager::RegisterScene("Next", 1, [](Scene&) { MakeSolo("Copy"); });
  Solo* first = MakeSolo("First");
  Handle<Solo> kept = first;
  SceneManager::LoadScene("Next");
  Frames(2);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->gameObject().scene(), &SceneManager::PersistentScene());
  EXPECT_EQ(Solo::instance.get(), first);
  EXPECT_EQ(GameObject::Find("Copy"), nullptr);
}

TEST_F(KeepSingletonTest, TheInstanceClearsAsTheKeptOneIsDestroyed) {
  Solo* first = MakeSolo("First");
  std::optional<bool> seen;
  GameObject::Create("Witness", &first->transform())->AddComponent<Witness>(seen);
  GameObject::Destroy(&first->gameObject());
  Frames(1);
  ASSERT_TRUE(seen.has_value());
  EXPECT_FALSE(*seen) << "callbacks later in the same frame see no instance";
  Solo* next = MakeSolo("Next");
  EXPECT_TRUE(next->setUp);
  EXPECT_EQ(Solo::instance.get(), next);
}

}  // namespace
