// Component callbacks in frame order, activation, destruction at the end of the frame, weak
// handles, and the object tree.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "frame:name.Callback" for every callback it gets.
class Recorder : public Component {
 public:
  // Keeps a reference to the log, so the log has to outlive the component. The name is copied in
  // and prefixes each entry.
  Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    // Runs after the "Update" note, so whatever the hook logs lands behind it: "1:A.Update" comes
    // before "1:B.Awake".
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy();
  }
  // The frame number is read at the moment of the call, so anything that happens before the first
  // frame is stamped 0, and anything between two frames carries the number of the frame just
  // finished.
  void Note(const std::string& what) { log_.push_back(std::to_string(Time::frameCount()) + ":" + name_ + "." + what); }

  // Hooks a test may set to act from inside a callback. They start empty, and calling an empty
  // std::function throws, hence the checks before each call.
  std::function<void()> onUpdate, onDestroy;

 private:
  Log& log_;
  std::string name_;
};

class LifecycleTest : public EngineTest {
 protected:
  // On an active object Awake and OnEnable are logged before this returns; under an inactive
  // parent it is Awake alone. The component goes with its object, so a test that looks after a
  // destroy needs a Handle and not this pointer.
  Recorder* Make(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Recorder>(log, name);
  }
  Log log;
};

// Loops without end and holds the recorder by reference, so it relies on being stopped when its
// component is destroyed. A wait for a frame that begins in a fixed step ends after the next
// frame's Update: "1:A.AfterFixed" is followed by "2:A.AfterFrame".
Routine FixedThenFrame(Recorder& r) {
  for (;;) {
    co_await WaitForFixedUpdate{};
    r.Note("AfterFixed");
    co_await WaitForFrame{};
    r.Note("AfterFrame");
  }
}

TEST_F(LifecycleTest, CallbacksFollowTheFrameOrderAcrossFrames) {
  Recorder* a = Make("A");
  Handle<GameObject> aObject = &a->gameObject();
  Recorder* b = nullptr;
  // A's Update creates B in frame 1, then in frame 3 gives B a hook that destroys A. B updates
  // after A, so the hook already runs in frame 3, while A has had its last Update.
  a->onUpdate = [&] {
    if (Time::frameCount() == 1) b = Make("B");
    if (Time::frameCount() == 3) b->onUpdate = [&] { GameObject::Destroy(aObject.get()); };
  };
  a->StartCoroutine(FixedThenFrame(*a));

  // 0.03 s frames alternate one fixed step and two (the 0.01 s left over adds up).
  Frames(4, 0.03f);

  // Frames 1 and 3 have one fixed step, frames 2 and 4 have two. B wakes inside frame 1 but waits
  // until frame 2 for Start. A's coroutine would log AfterFrame in frame 4; the missing entry
  // shows it ended with A.
  Log expected = {
      "0:A.Awake",       "0:A.OnEnable", "1:A.Start",  "1:A.FixedUpdate", "1:A.AfterFixed",  "1:A.Update",
      "1:B.Awake",       "1:B.OnEnable", "2:B.Start",  "2:A.FixedUpdate", "2:B.FixedUpdate", "2:A.FixedUpdate",
      "2:B.FixedUpdate", "2:A.Update",   "2:B.Update", "2:A.AfterFrame",  "3:A.FixedUpdate", "3:B.FixedUpdate",
      "3:A.AfterFixed",  "3:A.Update",   "3:B.Update", "3:A.OnDisable",   "3:A.OnDestroy",   "4:B.FixedUpdate",
      "4:B.FixedUpdate", "4:B.Update",
  };
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(aObject);
}

TEST_F(LifecycleTest, ActivationRunsEnableAndDisableDownTheTree) {
  GameObject* parent = GameObject::Create("Parent");
  // Switched off before the children exist, so they wake without being enabled.
  parent->SetActive(false);
  Recorder* child = Make("Child", &parent->transform());
  Recorder* hidden = Make("Hidden", &parent->transform());
  // Turns off the object's own flag as well, so activating the parent later must leave this one
  // inactive.
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(log, (Log{"0:Child.Awake", "0:Hidden.Awake"}));

  log.clear();
  Frames(1);
  EXPECT_TRUE(log.empty()) << "an inactive tree gets no Start and no Update";

  // Called between frames, so OnEnable is logged at once under frame 1, while Start waits for
  // frame 2.
  parent->SetActive(true);
  Frames(1);
  parent->SetActive(false);
  Frames(1);
  parent->SetActive(true);
  Frames(1);
  Log expected = {"1:Child.OnEnable",  "2:Child.Start",    "2:Child.FixedUpdate", "2:Child.Update",
                  "2:Child.OnDisable", "3:Child.OnEnable", "4:Child.FixedUpdate", "4:Child.Update"};
  EXPECT_EQ(log, expected) << "Start runs once; the inactive child is never enabled";
  EXPECT_FALSE(hidden->gameObject().activeInHierarchy());
  EXPECT_TRUE(child->gameObject().activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
  Recorder* r = Make("R");
  Frames(1);
  // OnDisable runs inside this call, which is why it is stamped 1 and not 2. Frame 2 then adds
  // nothing to the log.
  r->SetEnabled(false);
  Frames(1);
  r->SetEnabled(true);
  Frames(1);
  // 1/60 s frames: frame 1 has no fixed step yet, frame 3 has one.
  Log expected = {"0:R.Awake",     "0:R.OnEnable", "1:R.Start",       "1:R.Update",
                  "1:R.OnDisable", "2:R.OnEnable", "3:R.FixedUpdate", "3:R.Update"};
  EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Recorder* parent = Make("P");
  Recorder* child = Make("C", &parent->gameObject().transform());
  Recorder* other = Make("O");
  Handle<GameObject> parentObject = &parent->gameObject();
  Handle<Recorder> childComponent = child;
  Frames(1);
  log.clear();

  // Marks the whole subtree at once, so the child already reports IsDestroying, but the objects go
  // at the end of the next frame that runs.
  GameObject::Destroy(&parent->gameObject());
  EXPECT_TRUE(parentObject) << "still there until the end of the frame";
  EXPECT_TRUE(child->gameObject().IsDestroying());
  Frames(1);

  EXPECT_FALSE(parentObject);
  EXPECT_FALSE(childComponent);
  // P and C get no update in frame 2, though they still exist during it. The parent goes before
  // the child, and each gets OnDisable directly before its own OnDestroy.
  Log expected = {"2:O.FixedUpdate", "2:O.Update", "2:P.OnDisable", "2:P.OnDestroy", "2:C.OnDisable", "2:C.OnDestroy"};
  EXPECT_EQ(log, expected) << "a destroyed tree gets no more updates";
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects(), (std::vector<GameObject*>{&other->gameObject()}));
}

TEST_F(LifecycleTest, DestroyingAChildUnlinksItFromItsParent) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", &parent->transform());
  GameObject::Create("D", &parent->transform());
  GameObject::Destroy(child);
  Frames(1);
  // Stops the test on a wrong count, so GetChild(0) is not asked of an empty list. D was at index
  // 1 and must have moved up to 0.
  ASSERT_EQ(parent->transform().childCount(), 1);
  EXPECT_EQ(parent->transform().GetChild(0)->gameObject().name(), "D");
}

TEST_F(LifecycleTest, ChangesDuringUpdateAreSafe) {
  // The first object destroys the second and creates a third from its Update.
  Recorder* first = Make("First");
  Recorder* second = Make("Second");
  Frames(1);
  log.clear();
  first->onUpdate = [&] {
    // Acts in frame 2 alone. Without this, frame 3 would use the destroyed second object again and
    // create another "Third".
    if (Time::frameCount() != 2) return;
    GameObject::Destroy(&second->gameObject());
    Make("Third");
  };
  Frames(2);
  // Second still has its FixedUpdate, which comes before Update, but loses its Update because
  // First destroyed it earlier in the same pass. Third wakes at once and joins the updates in
  // frame 3.
  Log expected = {"2:First.FixedUpdate", "2:Second.FixedUpdate", "2:First.Update",     "2:Third.Awake",
                  "2:Third.OnEnable",    "2:Second.OnDisable",   "2:Second.OnDestroy", "3:Third.Start",
                  "3:First.FixedUpdate", "3:Third.FixedUpdate",  "3:First.Update",     "3:Third.Update"};
  EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, OnDestroyMayDestroyMoreInTheSameFrame) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  Handle<GameObject> bObject = &b->gameObject();
  // Runs while the end of the frame is already destroying A, so B is added to that work in
  // progress. The single frame below must clear both.
  a->onDestroy = [&] { GameObject::Destroy(bObject.get()); };
  GameObject::Destroy(&a->gameObject());
  Frames(1);
  EXPECT_FALSE(bObject);
}

TEST_F(LifecycleTest, HandlesFromAnEarlierEngineReadEmpty) {
  // A game static that outlives a test case must not point at an object of the next one.
  Handle<GameObject> stale = GameObject::Create("Old");
  Restart();
  GameObject* fresh = GameObject::Create("New");
  EXPECT_FALSE(stale);
  EXPECT_TRUE(Handle<GameObject>(fresh));
}

TEST_F(LifecycleTest, FindSeesOnlyActiveObjects) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* pause = GameObject::Create("Pause", &canvas->transform());
  GameObject* close = GameObject::Create("Close", &pause->transform());
  close->SetTag("Finish");
  EXPECT_EQ(GameObject::Find("Close"), close);
  EXPECT_EQ(GameObject::Find("Canvas/Pause/Close"), close);
  EXPECT_EQ(GameObject::FindWithTag("Finish"), close);
  // The path is relative to the canvas, so unlike GameObject::Find it leaves out "Canvas".
  EXPECT_EQ(canvas->transform().Find("Pause/Close"), &close->transform());
  EXPECT_EQ(close->Path(), "Canvas/Pause/Close");

  // Close keeps its own active flag; being under an inactive parent is enough to hide it from the
  // searches.
  pause->SetActive(false);
  EXPECT_EQ(GameObject::Find("Close"), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Pause/Close"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Finish").empty());
  EXPECT_EQ(canvas->transform().Find("Pause/Close"), &close->transform()) << "Transform::Find sees inactive children";
}

TEST_F(LifecycleTest, WorldValuesGoThroughTheParentChain) {
  GameObject* parent = GameObject::Create("P");
  parent->transform().SetLocalPosition({1, 2, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("C", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});

  // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by (1,
  // 2) to (1, 4). The same turn takes up from (0, 1) to (-1, 0).
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  Vector2 back = parent->transform().InverseTransformPoint({p.x, p.y});
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
  EXPECT_NEAR(child->transform().up().x, -1, 1e-5);

  uint64_t before = child->transform().version();
  parent->transform().SetLocalPosition({0, 0, 0});
  EXPECT_NE(child->transform().version(), before) << "moving a parent changes the child's version";

  // Re-parenting keeps the world position unless told otherwise.
  child->transform().SetPosition({5, 5, 0});
  // With no parent, local values equal world values: the position reads (5, 5), and the scale
  // takes over the 2 that came from the parent.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().localPosition().x, 5, 1e-5);
  EXPECT_NEAR(child->transform().localPosition().y, 5, 1e-5);
  EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
  // Passing false keeps the local values instead, so x stays 5 locally while the world position
  // changes.
  child->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(child->transform().localPosition().x, 5, 1e-5);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  GameObject* inactive = GameObject::Create("Inactive");
  inactive->SetActive(false);
  Recorder* r = Make("R");
  // Each move takes effect at once: OnDisable under the inactive parent, OnEnable back at the
  // root. Awake is not repeated, and Start is absent because no frame runs.
  r->transform().SetParent(&inactive->transform());
  r->transform().SetParent(nullptr);
  EXPECT_EQ(log, (Log{"0:R.Awake", "0:R.OnEnable", "0:R.OnDisable", "0:R.OnEnable"}));
}

}  // namespace
