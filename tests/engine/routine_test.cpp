// Routines: what each wait resumes on, nesting, and every way a routine is stopped.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Runs coroutines on a component and records the frame in which each part of them executes. The
// fixture starts the clock at frame 1, a test starts routines on host, and Frames then resumes
// them at their waits. Order is checked through log entries of the form "frame:text", and the
// release of a stopped routine through the shared counter freed. The routines are mostly lambdas
// that capture by reference, so the lambda objects and the variables they use must outlive the
// routine.
class Host : public Component {};

// Counts its destruction, to prove that a stopped routine's frame is freed.
struct FrameGuard {
  explicit FrameGuard(int& freed) : freed_(freed) {}
  // Runs when the coroutine's frame goes away, whether the body has ended or was stopped at a
  // wait.
  ~FrameGuard() { ++freed_; }
  int& freed_;
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
    Frames(1);  // the clock has started: frame 1, t = 1/60 s
  }
  void Note(const std::string& what) { log.push_back(std::to_string(Time::frameCount()) + ":" + what); }

  Host* host = nullptr;
  std::vector<std::string> log;
  int freed = 0;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  // The captures live in the lambda object, not in the coroutine's frame. It is therefore a named
  // local that stays alive through the Frames calls; a temporary would leave the routine with
  // dangling captures.
  auto routine = [&]() -> Routine {
    Note("begin");
    co_await WaitForFrame{};
    Note("next");
  };
  RoutineHandle handle = host->StartCoroutine(routine());
  EXPECT_EQ(log, (std::vector<std::string>{"1:begin"}));
  EXPECT_TRUE(handle.running());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"1:begin", "2:next"}));
  EXPECT_FALSE(handle.running());
}

// Notes the frame in which the awaited routine handed control back.
Routine RecordResume(Routine awaited, long long& frame) {
  // The awaited routine is a by-value parameter, so it lives in this routine's frame for as long
  // as it is awaited.
  co_await awaited;
  frame = Time::frameCount();
}

// For each wait: the frame in which a routine started after frame 1 resumes.
struct WaitCase {
  const char* name;
  std::function<Routine()> make;
  long long resumesInFrame;
};

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
  bool flag = false;
  std::vector<WaitCase> cases = {
      {"frame", []() -> Routine { co_await WaitForFrame{}; }, 2},
      {"fixed step", []() -> Routine { co_await WaitForFixedUpdate{}; }, 2},  // 2/60 s passes 0.02 s
      {"seconds", []() -> Routine { co_await WaitSeconds{0.5f}; }, 31},       // t >= 1/60 + 0.5
      {"zero seconds", []() -> Routine { co_await WaitSeconds{0}; }, 2},
      {"realtime", []() -> Routine { co_await WaitSecondsRealtime{0.25f}; }, 16},
      {"predicate", [&flag]() -> Routine { co_await WaitUntil{[&flag] { return flag; }}; }, 10},
      {"nested",
       []() -> Routine {
         auto inner = []() -> Routine {
           co_await WaitForFrame{};
           co_await WaitForFrame{};
         };
         co_await inner();
       },
       3},
  };
  // Sized in advance, because each RecordResume keeps a reference to its element and growing the
  // vector would invalidate it.
  std::vector<long long> resumed(cases.size(), 0);
  for (size_t i = 0; i < cases.size(); ++i) host->StartCoroutine(RecordResume(cases[i].make(), resumed[i]));
  for (int frame = 2; frame <= 40; ++frame) {
    // The loop variable is the number of the frame about to run, so the flag is already set when
    // frame 10 tests the predicate. The other numbers count from the start in frame 1: 0.25 s is
    // 15 frames, giving 16, and the nested case has two waits, giving 3.
    if (frame == 10) flag = true;
    Frames(1);
  }
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(resumed[i], cases[i].resumesInFrame) << cases[i].name;
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterThePhysicsStepInsideTheStep) {
  std::vector<bool> inFixed;
  auto routine = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await WaitForFixedUpdate{};
      inFixed.push_back(Time::inFixedTimeStep());
    }
  };
  host->StartCoroutine(routine());
  // The step is 0.02 s; with the 1/60 s left from frame 1 the total is about 0.077 s, still three
  // steps.
  Frames(1, 0.06f);  // three fixed steps in one frame: one resumption each
  EXPECT_EQ(inFixed, (std::vector<bool>{true, true, true}));
}

TEST_F(RoutineTest, AwaitingARoutineContinuesInTheSameFrameItEnds) {
  auto inner = [&]() -> Routine {
    Note("inner begin");
    co_await WaitForFrame{};
    Note("inner end");
  };
  auto outer = [&]() -> Routine {
    Note("outer begin");
    co_await inner();
    Note("outer end");
  };
  // The inner routine begins within this call, in frame 1, since awaiting it runs it at once up to
  // its own first wait.
  host->StartCoroutine(outer());
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"1:outer begin", "1:inner begin", "2:inner end", "2:outer end"}));
}

// The ways to stop a routine; in each, the routine must never resume and its frame is freed.
struct StopCase {
  const char* name;
  std::function<void(Host&, RoutineHandle&)> stop;  // called in frame 2, between frames
};

TEST_F(RoutineTest, StoppedRoutinesNeverResumeAndAreFreed) {
  std::vector<StopCase> cases = {
      {"StopCoroutine", [](Host& h, RoutineHandle& r) { h.StopCoroutine(r); }},
      {"StopAllCoroutines", [](Host& h, RoutineHandle&) { h.StopAllCoroutines(); }},
      {"deactivation", [](Host& h, RoutineHandle&) { h.gameObject().SetActive(false); }},
      {"deactivating a parent",
       [](Host& h, RoutineHandle&) {
         GameObject* parent = GameObject::Create("Parent");
         h.transform().SetParent(&parent->transform());
         parent->SetActive(false);
       }},
      {"destruction", [](Host& h, RoutineHandle&) { GameObject::Destroy(&h.gameObject()); }},
  };
  for (const StopCase& c : cases) {
    Host* h = GameObject::Create(c.name)->AddComponent<Host>();
    int steps = 0;
    int freedBefore = freed;
    auto routine = [&]() -> Routine {
      // The loop below never ends by itself, so the guard can be destroyed only when the stopped
      // routine's frame is freed.
      FrameGuard guard(freed);
      for (;;) {
        co_await WaitForFrame{};
        ++steps;
      }
    };
    RoutineHandle handle = h->StartCoroutine(routine());
    Frames(1);
    // Proves the routine was running before the stop; otherwise a count that stays at 1 would mean
    // nothing.
    ASSERT_EQ(steps, 1) << c.name;
    c.stop(*h, handle);
    Frames(3);
    // After the "destruction" case h is gone, but the handle can still be asked.
    EXPECT_FALSE(handle.running()) << c.name;
    EXPECT_EQ(steps, 1) << c.name;
    EXPECT_EQ(freed, freedBefore + 1) << c.name;
    // Only this case can be undone by switching the object on again. The std::string makes the
    // comparison go by text instead of by pointer.
    if (c.name == std::string("deactivation")) {
      h->gameObject().SetActive(true);
      Frames(2);
      EXPECT_EQ(steps, 1) << "reactivation does not resume a stopped routine";
    }
  }
}

TEST_F(RoutineTest, StopAllCoroutinesFromInsideTheRoutine) {
  auto routine = [&]() -> Routine {
    FrameGuard guard(freed);
    co_await WaitForFrame{};
    Note("stopping");
    // A running routine cannot be freed under its own feet: the stop marks it, the code goes on to
    // the next co_await, and there it ends. The other routine is waiting and is stopped before its
    // second wait is over.
    host->StopAllCoroutines();
    Note("runs on to its next wait");
    co_await WaitForFrame{};
    Note("never");
  };
  auto other = [&]() -> Routine {
    co_await WaitForFrame{};
    co_await WaitForFrame{};
    Note("other never");
  };
  RoutineHandle handle = host->StartCoroutine(routine());
  host->StartCoroutine(other());
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"2:stopping", "2:runs on to its next wait"}));
  EXPECT_FALSE(handle.running());
  // Only the first routine has a guard, so 1 stands for its frame alone.
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, StopFromInsideANestedRoutineStopsTheOuterOne) {
  auto inner = [&]() -> Routine {
    co_await WaitForFrame{};
    // At this point the inner routine is running while the outer one waits for it. The inner body
    // then ends, which would normally continue the outer one in the same frame.
    host->StopAllCoroutines();
  };
  auto outer = [&]() -> Routine {
    FrameGuard guard(freed);
    co_await inner();
    Note("outer never resumes");
  };
  host->StartCoroutine(outer());
  Frames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, ARoutineMayStopTheNextOneBeforeItsTurn) {
  // Captured by reference and filled in after first has started; that works because first waits a
  // frame before it reads the handle.
  RoutineHandle second;
  auto first = [&]() -> Routine {
    co_await WaitForFrame{};
    // Both routines are due in frame 2 and this one was started earlier, so the victim is stopped
    // when its wait is already over but its turn has not come.
    host->StopCoroutine(second);
  };
  auto victim = [&]() -> Routine {
    co_await WaitForFrame{};
    Note("second never");
  };
  host->StartCoroutine(first());
  second = host->StartCoroutine(victim());
  Frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, InactiveObjectsRefuseToStartRoutines) {
  host->gameObject().SetActive(false);
  bool ran = false;
  auto routine = [&]() -> Routine {
    ran = true;
    // Makes the lambda a coroutine although it has no wait.
    co_return;
  };
  RoutineHandle handle = host->StartCoroutine(routine());
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.running());
  // The refusal is logged, and the handle returned is simply not running.
  EXPECT_EQ(problems_.size(), 1u);
}

}  // namespace
