// The driver's own operations on objects a test adds to the running game: clicks, the tree,
// conditions with arguments, waits while time is stopped, state contributors and registered
// operations.
#include "app/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

namespace {

using Json = Driver::Json;
using engine::GameObject;

// A component with a few operations for "call".
class Counter : public engine::Component {
 public:
  // Starts at 0 and OtherCounter at 100, so the number a call returns shows which component ran
  // the operation.
  int value = 0;
};
class OtherCounter : public engine::Component {
 public:
  int value = 100;
};

class DriverTest : public GameFixture {
 protected:
  // A panel with a button that counts its clicks.
  engine::Button* AddButton(const std::string& panelName, const std::string& buttonName, int& clicks) {
    // An existing panel is reused, so several buttons can share one parent.
    GameObject* panel = GameObject::Find(panelName);
    if (!panel) panel = GameObject::Create(panelName);
    GameObject* o = GameObject::Create(buttonName, &panel->transform());
    auto* b = o->AddComponent<engine::Button>();
    // The listener keeps a reference to the caller's counter, which must outlive every click on
    // the button.
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }
};

TEST_F(DriverTest, ClickFindsTheActiveInteractableButtonByNameOrPath) {
  int closeA = 0, closeB = 0;
  engine::Button* a = AddButton("PanelA", "Close", closeA);
  AddButton("PanelB", "Close", closeB);

  driver.Click("Close");  // the first one in scene order
  driver.Click("PanelB/Close");
  EXPECT_EQ(closeA, 1);
  EXPECT_EQ(closeB, 1);

  // A button that cannot be pressed is passed over for one that can; none at all is an error.
  a->interactable = false;
  // PanelA's button is still first but no longer interactable, so the bare name now reaches
  // PanelB's and closeB goes from 1 to 2.
  driver.Click("Close");
  EXPECT_EQ(closeB, 2);
  // Switching off the panel also rules out the button below it. With the other button not
  // interactable, neither the bare name nor the path finds one to press.
  GameObject::Find("PanelB")->SetActive(false);
  EXPECT_THROW(driver.Click("Close"), DriverError);
  EXPECT_THROW(driver.Click("PanelB/Close"), DriverError);
  EXPECT_THROW(driver.Click("Launcher"), DriverError);  // an object without a button
  EXPECT_EQ(closeA, 1);
  EXPECT_EQ(closeB, 2);
}

TEST_F(DriverTest, TreeListsActiveObjectsWithPathsPositionsAndLabels) {
  GameObject* label = GameObject::Create("Score");
  label->transform().SetPosition({1.5f, -2.f, 0});
  label->AddComponent<engine::TextMesh>()->text = "x{0}";
  GameObject* hidden = GameObject::Create("Hidden");
  GameObject::Create("Child", &hidden->transform());
  hidden->SetActive(false);
  driver.Frames(1);

  const Json tree = driver.Tree();
  // Gives a null Json for a path that is not in the tree, so absence can be tested without an
  // exception.
  auto find = [&](const std::string& path) -> Json {
    for (auto& node : tree)
      if (node["path"] == path) return node;
    return nullptr;
  };
  const Json score = find("Score");
  ASSERT_FALSE(score.is_null());
  EXPECT_EQ(score["name"], "Score");
  EXPECT_EQ(score["text"], "x{0}");
  EXPECT_FLOAT_EQ(score["x"].get<float>(), 1.5f);
  EXPECT_FLOAT_EQ(score["y"].get<float>(), -2.f);
  EXPECT_TRUE(find("Hidden").is_null());
  // The child was never switched off itself; its inactive parent is enough to keep it out of the
  // tree.
  EXPECT_TRUE(find("Hidden/Child").is_null());
  EXPECT_FALSE(find("Walls/Left").is_null());
  EXPECT_EQ(find("Launcher/Count")["text"], "x15");
}

TEST_F(DriverTest, UntilChecksBeforeEachFrameAndGivesUpAfterMaxSeconds) {
  const long long frame = engine::Time::frameCount();
  auto r = driver.Until("scene:Demo", 5);  // holds already: no frame runs
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(engine::Time::frameCount(), frame);

  const float t0 = engine::Time::time();
  r = driver.Until("object:Nowhere", 0.5f);
  EXPECT_FALSE(r.ok);
  // Time moves in whole frames, so the wait may overshoot its limit by a part of a frame; one and
  // a half frames of tolerance allow for that.
  EXPECT_NEAR(r.t - t0, 0.5f, 1.5f * Driver::kFrameSeconds);

  int clicks = 0;
  engine::Button* b = AddButton("Panel", "Play", clicks);
  // A limit of 0 still succeeds, since the condition is checked before the time is.
  EXPECT_TRUE(driver.Until("button:Panel/Play", 0).ok);
  b->interactable = false;
  EXPECT_FALSE(driver.Until("button:Play", 0.1f).ok);

  EXPECT_THROW(driver.Until("no_such_condition", 1), DriverError);
}

// A limit measured in game time would never be reached at time scale 0. The wait has to count
// frames instead: 1 second at 60 frames a second ends after about 60 of them.
TEST_F(DriverTest, UntilEndsWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  const float t0 = engine::Time::time();
  const long long frame = engine::Time::frameCount();
  const auto r = driver.Until("object:Nowhere", 1);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.t, t0);  // game time stood still
  EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - frame), 60.0, 1.0);
  engine::Time::SetTimeScale(1);
}

TEST_F(DriverTest, StateHasTheSceneClockAndEveryContributor) {
  driver.Frames(6);
  DriverState::Register("probe", [] { return Json{{"seen", true}}; });
  // A contributor that returns null leaves its key out of the state altogether, rather than adding
  // a null entry.
  DriverState::Register("absent", [] { return Json(); });
  const Json s = driver.State();
  EXPECT_EQ(s["scene"], "Demo");
  EXPECT_EQ(s["build_index"], 10);
  // Six frames of 1/60 second make 0.1.
  EXPECT_NEAR(s["t"].get<float>(), 0.1f, 1e-4f);
  EXPECT_EQ(s["frame"], engine::Time::frameCount());
  EXPECT_EQ(s["probe"]["seen"], true);
  EXPECT_FALSE(s.contains("absent"));
  EXPECT_TRUE(s.contains("demo"));
}

TEST_F(DriverTest, CallRunsTheOperationRegisteredForTheObjectsComponents) {
  // An operation may take the component with its arguments, or the component alone. What it
  // returns becomes the result of the call, and a void one such as Reset gives null.
  DriverOps::Register<Counter>("Counter", "Add", [](Counter& c, const Json& args) {
    c.value += args.value("n", 1);
    return c.value;
  });
  DriverOps::Register<Counter>("Counter", "Reset", [](Counter& c) { c.value = 0; });
  DriverOps::Register<OtherCounter>("OtherCounter", "Add", [](OtherCounter& c) { return ++c.value; });

  GameObject* o = GameObject::Create("Tally");
  // OtherCounter is added first on purpose: both types have an Add, and a call that names no
  // component goes to the first that has it. That gives 100 + 1 = 101, and n is ignored.
  o->AddComponent<OtherCounter>();
  auto* counter = o->AddComponent<Counter>();

  EXPECT_EQ(driver.Call("Tally", "Add", {{"n", 5}}), 101);  // the first component that has it
  // Naming the component skips OtherCounter: 0 + 5 = 5.
  EXPECT_EQ(driver.Call("Tally", "Add", {{"n", 5}}, "Counter"), 5);
  EXPECT_EQ(driver.Call("Tally", "Reset", nullptr), nullptr);
  EXPECT_EQ(counter->value, 0);

  // A second registration replaces the first.
  DriverOps::Register<Counter>("Counter", "Add", [](Counter& c) { return c.value -= 1; });
  // Reset left the value at 0, so -1 proves the new function ran; the old one would have added 1.
  EXPECT_EQ(driver.Call("Tally", "Add", nullptr, "Counter"), -1);

  EXPECT_THROW(driver.Call("Tally", "Launch", nullptr), DriverError);
  // Tally does have a Reset, but on Counter; naming a component limits the search to that one.
  EXPECT_THROW(driver.Call("Tally", "Reset", nullptr, "OtherCounter"), DriverError);
  EXPECT_THROW(driver.Call("Nobody", "Add", nullptr), DriverError);
  const auto ops = DriverOps::List();
  EXPECT_NE(std::find(ops.begin(), ops.end(), "Counter.Reset"), ops.end());
  // Operations are listed under the registered component name, which here differs from the name of
  // the object, Launcher.
  EXPECT_NE(std::find(ops.begin(), ops.end(), "DemoLauncher.Launch"), ops.end());
}

TEST_F(DriverTest, PointerPhasesAndKeysAreChecked) {
  EXPECT_EQ(Driver::ParsePointerPhase("drag"), Driver::PointerPhase::Drag);
  EXPECT_THROW(Driver::ParsePointerPhase("move"), DriverError);
  EXPECT_THROW(driver.Key("enter"), DriverError);
}

}  // namespace
