// The passes keep the components they call from one step to the next and collect them again only
// after a change: every kind of change must reach the next pass, whether it turns a component off
// or brings one in.
#include <functional>
#include <string>

#include "EngineTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

struct Calls {
  int fixedSteps = 0, updates = 0;
};

// Counts its calls where the test can read them after the object is gone.
class Counter final : public Component {
 public:
  explicit Counter(Calls& calls) : calls_(calls) {}
  void FixedUpdate() override { ++calls_.fixedSteps; }
  void Update() override { ++calls_.updates; }

 private:
  Calls& calls_;
};

class ComponentPassesTest : public EngineTest {};

TEST_F(ComponentPassesTest, EveryChangeReachesTheNextPass) {
  struct Objects {
    GameObject* parent;
    GameObject* object;
    Counter* counter;
    GameObject* spare;  // an inactive object of the scene
  };
  struct Case {
    const char* change;
    std::function<void(Objects&)> apply;
    bool stillCalled;
  };
  const Case cases[] = {
      {"nothing", [](Objects&) {}, true},
      {"the component disabled", [](Objects& s) { s.counter->SetEnabled(false); }, false},
      {"the object deactivated", [](Objects& s) { s.object->SetActive(false); }, false},
      {"its parent deactivated", [](Objects& s) { s.parent->SetActive(false); }, false},
      {"moved under an inactive object", [](Objects& s) { s.object->transform().SetParent(&s.spare->transform()); },
       false},
      {"the object destroyed", [](Objects& s) { GameObject::Destroy(s.object); }, false},
      {"enabled again after a frame in which the list was collected without it",
       [](Objects& s) {
         s.counter->SetEnabled(false);
         GameObject::Create("another");
         Frames(1, 0.05f);
         s.counter->SetEnabled(true);
       },
       true},
      {"disabled and enabled again",
       [](Objects& s) {
         s.counter->SetEnabled(false);
         s.counter->SetEnabled(true);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Restart();
    Calls calls;
    Objects s;
    s.parent = GameObject::Create("parent");
    s.object = GameObject::Create("object", &s.parent->transform());
    s.counter = s.object->AddComponent<Counter>(calls);
    s.spare = GameObject::Create("spare");
    s.spare->SetActive(false);
    Frames(3, 0.05f);  // started and collected by both passes
    ASSERT_GT(calls.fixedSteps, 0);
    c.apply(s);
    const Calls before = calls;
    Frames(3, 0.05f);
    EXPECT_EQ(calls.updates - before.updates, c.stillCalled ? 3 : 0);
    EXPECT_EQ(calls.fixedSteps > before.fixedSteps, c.stillCalled);
  }
}

TEST_F(ComponentPassesTest, ComponentsAndObjectsMadeLaterAreCalledOnceStarted) {
  Calls first, added, woken, made;
  GameObject* object = GameObject::Create("first");
  object->AddComponent<Counter>(first);
  Frames(3, 0.05f);
  object->AddComponent<Counter>(added);
  GameObject* spare = GameObject::Create("spare");
  spare->SetActive(false);
  spare->AddComponent<Counter>(woken);
  GameObject::Create("made")->AddComponent<Counter>(made);
  Frames(1, 0.05f);
  EXPECT_EQ(woken.updates, 0);
  spare->SetActive(true);
  Frames(2, 0.05f);
  EXPECT_EQ(added.updates, 3);
  EXPECT_EQ(made.updates, 3);
  EXPECT_EQ(woken.updates, 2) << "activated a frame after the others";
  EXPECT_GT(woken.fixedSteps, 0);
}

}  // namespace
