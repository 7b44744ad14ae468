// The object model and the frame loop: handles, destruction, lifecycle order, sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Shared by all recorders and tests in this file, so SetUp empties it before each test. Otherwise
// calls from an earlier test would show up in the next one's list.
std::vector<std::string> g_calls;

struct Recorder : Component {
  std::string tag = "r";
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

struct Waiter : Component {
  std::vector<std::string> log;
  // The entry before the wait shows how much runs on starting the sequence, and the one after it
  // shows when the sequence resumes.
  Sequence GameWait(double s) {
    log.push_back("begin");
    co_await WaitForSeconds(s);
    log.push_back("game");
  }
  Sequence RealWait(double s) {
    co_await WaitForSecondsRealtime(s);
    log.push_back("real");
  }
  int* ticks = nullptr;  // outlives the component
  // Counts only after being resumed, so starting the sequence does not change the counter by
  // itself.
  Sequence Forever() {
    for (;;) {
      co_await NextFrame();
      if (ticks) ++*ticks;
    }
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  testing_support::TestScene ts;
  Scene& scene() { return *ts.scene; }
};

TEST_F(SceneTest, DestroyedObjectHandlesTestAbsentAfterTheFrame) {
  GameObject* parent = scene().CreateObject("parent");
  GameObject* child = scene().CreateObject("child", parent);
  ObjectRef p(parent), c(child);
  // Marks the child along with its parent straight away, but both handles stay valid until the
  // frame ends.
  scene().Destroy(parent);
  EXPECT_TRUE(p) << "destruction waits for the end of the frame";
  EXPECT_TRUE(child->isDestroying());
  ts.Frame();
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  // A new object reusing the slot is not mistaken for the old one.
  GameObject* reused = scene().CreateObject("new");
  // The old handles must stay empty even if the new object takes the freed slot, so a handle
  // cannot rely on the slot alone.
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  EXPECT_EQ(ObjectRef(reused).get(), reused);
}

TEST_F(SceneTest, LifecycleRunsInOrderAndStartBeforeFirstUpdate) {
  GameObject* o = scene().CreateObject("o");
  o->AddComponent<Recorder>();
  // Runs Awake and OnEnable at once, while Start waits for the next frame and comes just before
  // the first Update.
  scene().AwakeTree(o);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  ts.Frame();
  ts.Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
  g_calls.clear();
  o->SetActive(false);
  ts.Frame();
  // The object is already inactive, so destroying it must not call OnDisable a second time.
  scene().Destroy(o);
  ts.Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsAwakeButStartOnlyWhenShown) {
  GameObject* o = scene().CreateObject("o");
  o->SetActive(false);
  o->AddComponent<Recorder>();
  // Awake runs even on an inactive object, but OnEnable, Start and Update hold back until it is
  // shown.
  scene().AwakeTree(o);
  ts.Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake"}));
  o->SetActive(true);
  ts.Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(SceneTest, GameTimeAndRealTimeWaitsFollowTheirClocks) {
  GameObject* o = scene().CreateObject("o");
  auto* w = o->AddComponent<Waiter>();
  scene().AwakeTree(o);
  scene().time().timeScale = 0.5;  // game time runs at half speed
  w->StartSequence(w->GameWait(1.0));
  w->StartSequence(w->RealWait(1.0));
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin"})) << "a sequence runs at once up to its first wait";
  // Run counts real seconds: after 1.05 of them the real wait is over, but only about 0.525 s of
  // game time has gone by. The second run brings that to about 1.025 s, enough for the game wait.
  // The extra 0.05 s keeps rounding from deciding the result.
  ts.Run(1.05);
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "real"}));
  ts.Run(1.0);
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "real", "game"}));
}

TEST_F(SceneTest, SequencesEndWithTheirObjectAndOnDeactivation) {
  GameObject* o = scene().CreateObject("o");
  auto* w = o->AddComponent<Waiter>();
  int ticks = 0;
  // The counter lives in the test because it is read after the component has been destroyed.
  w->ticks = &ticks;
  scene().AwakeTree(o);
  SequenceHandle h = w->StartSequence(w->Forever());
  ts.Frame();
  EXPECT_TRUE(h.IsRunning());
  o->SetActive(false);
  EXPECT_FALSE(h.IsRunning()) << "deactivating the object ends its sequences";
  o->SetActive(true);
  h = w->StartSequence(w->Forever());
  // Taken after the new sequence has started but before any frame, so one resume after Destroy
  // would be enough to change it.
  const int before = ticks;
  scene().Destroy(o);
  EXPECT_FALSE(h.IsRunning()) << "destroying the object ends them at once";
  ts.Frame();
  ts.Frame();
  EXPECT_EQ(ticks, before);
}

TEST_F(SceneTest, StoppedSequenceNeverResumes) {
  GameObject* o = scene().CreateObject("o");
  auto* w = o->AddComponent<Waiter>();
  scene().AwakeTree(o);
  SequenceHandle h = w->StartSequence(w->GameWait(0.1));
  w->StopSequence(h);
  // Runs well past the 0.1 s wait, so a sequence that was still alive would have logged "game".
  ts.Run(0.5);
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalPlacement) {
  GameObject* a = scene().CreateObject("a");
  a->transform()->SetLocalPosition({100, 50, 0});
  a->transform()->SetLocalScale({2, 2, 1});
  GameObject* b = scene().CreateObject("b");
  b->transform()->SetLocalPosition({300, 250, 0});
  // Passing true keeps the world position, so the local one is worked out again: (300 - 100) / 2 =
  // 100.
  b->SetParent(a, true);
  EXPECT_NEAR(b->transform()->position().x, 300, 1e-3);
  EXPECT_NEAR(b->transform()->localPosition().x, 100, 1e-3);
  GameObject* c = scene().CreateObject("c");
  c->transform()->SetLocalPosition({10, 0, 0});
  // Passing false keeps the local position, so the object moves in the world: 100 + 10 * 2 = 120.
  c->SetParent(a, false);
  EXPECT_NEAR(c->transform()->position().x, 120, 1e-3);
  // Children are indexed in the order they were attached: b is 0 and c is 1.
  EXPECT_EQ(a->GetChild(1), c);
  EXPECT_EQ(scene().Find("a/c"), c);
}

}  // namespace
