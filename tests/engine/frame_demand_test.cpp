// When the game needs frames: a front end sleeps between frames only when nothing moves, and
// wakes at the first timer. Each case sets up one source of frames in a fresh scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/engine/frame_demand.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"
#include "platform/engine/tween.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Offers one sequence for each kind of wait, so a case can start just the one it is about.
struct Timed : Component {
  Sequence Wait(double s) { co_await WaitForSeconds(s); }
  Sequence WaitReal(double s) { co_await WaitForSecondsRealtime(s); }
  // The condition is never true, so the sequence is still polling when the demand is read.
  Sequence Poll() { co_await WaitUntil([] { return false; }); }
  Sequence EveryFrame() {
    for (;;) co_await NextFrame();
  }
};

TEST(FrameDemand, EachSourceOfFramesAndTimers) {
  // Infinity stands for no timer at all: the front end may sleep until something else wakes it.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(Scene&, GameObject*, Timed*)> setUp;
    bool everyFrame;
    double wakeAfter;  // when not every frame
  };
  const Case cases[] = {
      {"nothing at all", [](Scene&, GameObject*, Timed*) {}, false, kNone},
      {"a tween running", [](Scene&, GameObject* o, Timed*) { o->transform()->AnimateScale(Vec3{2, 2, 1}, 1); },
       true, 0},
      {"a tween waiting for its delay", [](Scene&, GameObject* o, Timed*) {
         // A delay is not treated as a timer: the tween asks for every frame during its 5 seconds
         // too.
         o->transform()->AnimateScale(Vec3{2, 2, 1}, 1).SetDelay(5);
       }, true, 0},
      {"a game-time wait", [](Scene&, GameObject*, Timed* t) { t->StartSequence(t->Wait(2)); }, false, 2},
      {"a game-time wait at half speed", [](Scene& s, GameObject*, Timed* t) {
         // The wake time is in real seconds: 2 game seconds at scale 0.5 last 2 / 0.5 = 4.
         s.time().timeScale = 0.5;
         t->StartSequence(t->Wait(2));
       }, false, 4},
      {"a game-time wait with the game paused", [](Scene& s, GameObject*, Timed* t) {
         t->StartSequence(t->Wait(2));
         // At scale 0 game time stands still, so the wait gives no wake time, however short it is.
         s.time().timeScale = 0;
       }, false, kNone},
      {"a real-time wait while paused", [](Scene& s, GameObject*, Timed* t) {
         s.time().timeScale = 0;
         // Real time ignores the scale, so the same pause leaves this wait at its full 3 seconds.
         t->StartSequence(t->WaitReal(3));
       }, false, 3},
      {"the nearer of a wait and a delayed call", [](Scene& s, GameObject*, Timed* t) {
         t->StartSequence(t->Wait(2));
         // Both timers are pending, and the smaller one wins: 0.5 rather than 2.
         s.sequences().Invoke(t, "Anything", 0.5);
       }, false, 0.5},
      {"a condition checked each frame", [](Scene&, GameObject*, Timed* t) { t->StartSequence(t->Poll()); }, true,
       0},
      {"a sequence going on every frame", [](Scene&, GameObject*, Timed* t) { t->StartSequence(t->EveryFrame()); },
       true, 0},
      {"a finger down", [](Scene& s, GameObject*, Timed*) { s.input().FingerDown(0, {100, 100}); }, true, 0},
      {"a falling body", [](Scene&, GameObject* o, Timed*) { o->AddComponent<Rigidbody2D>()->gravityScale = 1; },
       true, 0},
      {"a body at rest", [](Scene&, GameObject* o, Timed*) { o->AddComponent<Rigidbody2D>(); }, false, kNone},
      {"a kinematic body with a speed", [](Scene&, GameObject* o, Timed*) {
         auto* body = o->AddComponent<Rigidbody>();
         // A speed alone is enough to need every frame, unlike the body at rest above, on which
         // nothing is set.
         body->velocity = {1, 0, 0};
       }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestScene ts;
    GameObject* o = ts.scene->CreateObject("Thing");
    auto* timed = o->AddComponent<Timed>();
    // Runs one frame with the object still idle, so that setUp acts on a scene already going.
    ts.Frame();
    c.setUp(*ts.scene, o, timed);
    ts.Frame();  // what was set up takes effect (input, starts), and the clocks move on
    const FrameDemand demand = NextFrameDemand(*ts.scene);
    EXPECT_EQ(demand.everyFrame, c.everyFrame);
    // The wake time is compared only here; the 0 given in the every-frame cases is a filler that
    // is not checked.
    if (!c.everyFrame) {
      // Infinity needs its own check, because infinity minus infinity is not a number and would
      // fail the comparison by distance.
      if (std::isinf(c.wakeAfter)) EXPECT_TRUE(std::isinf(demand.wakeAfter)) << demand.wakeAfter;
      // The second frame has used up to a frame of the wait already.
      else EXPECT_NEAR(demand.wakeAfter, c.wakeAfter, 1.0 / 50);
    }
  }
}

}  // namespace
