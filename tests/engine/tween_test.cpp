// Tweens: loop timing, delays and start values, rotations, shakes and punches, owners that go
// away, StopAnimations, and callbacks that create or kill tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Drives tweens over known spans of time and checks the values they write, the callbacks they fire
// and when they count as active. Time advances in two ways: exact steps go straight into a
// TweenManager, while runs of the test scene pass through its frames and its time scale. Tables
// that need a count of their own use a local manager with a plain float behind a getter and a
// setter; other tests start tweens from transforms and widgets in the fixture's scene. That scene
// is new for each test, but table rows inside one test share it, so rows create fresh objects or
// leave no tween behind.
void ExpectVec3Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
 protected:
  testing_support::TestScene ts;
  Scene& scene() { return *ts.scene; }
  TweenManager& tweens() { return scene().tweens(); }
  // The scene hands back a plain pointer and the tests never delete it; objects go away through
  // Destroy or together with the scene.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }
  // Steps the tweens alone, by exact amounts of game time.
  void Step(double dt) { tweens().Update(dt, dt); }
};

// --- Loop timing ---------------------------------------------------------------------------------

TEST_F(TweenTest, LoopsRestartOrComeBackAndCompleteOnceAfterTheLast) {
  struct Sample {
    // Counted from the tween's creation, not from the previous sample; the loop below turns it
    // into a step.
    double time;
    float value;
  };
  struct Case {
    const char* name;
    float duration;
    // Zero behaves as one loop and -1 repeats without end.
    int loops;
    LoopType type;
    Ease ease;
    std::vector<Sample> samples;  // a value of 0 -> 10, at times in increasing order
    int completions;              // after the last sample
  };
  // Expected values come from the loop index and the fraction inside it. For endless yoyo at 3.25
  // s, index 3 is odd, so the value runs backwards: 10 * (1 - 0.25) = 7.5; at 4.25 s, index 4 is
  // even and gives 2.5. With a 0.5 s duration, one step of 1.6 s is 3.2 loops, which leaves 0.2 of
  // the way, or 2. The following step to 50 s runs far past the fourth loop and must still stop at
  // 10 with one completion.
  const Case cases[] = {
      {"one loop, default curve", 1, 1, LoopType::Restart, kDefaultEase, {{0.5, 7.5f}, {1.0, 10}, {3.0, 10}}, 1},
      {"zero loops count as one", 1, 0, LoopType::Restart, Ease::Linear, {{0.5, 5}, {1.0, 10}}, 1},
      {"restart", 1, 2, LoopType::Restart, Ease::Linear, {{0.25, 2.5f}, {1.25, 2.5f}, {1.75, 7.5f}, {2.0, 10}}, 1},
      {"restart, not done before the end", 1, 2, LoopType::Restart, Ease::Linear, {{1.9, 9}}, 0},
      {"yoyo, two loops end at the start", 1, 2, LoopType::Yoyo, Ease::Linear,
       {{0.5, 5}, {1.25, 7.5f}, {1.75, 2.5f}, {2.0, 0}}, 1},
      {"yoyo, three loops end at the target", 1, 3, LoopType::Yoyo, Ease::Linear, {{2.5, 5}, {3.0, 10}}, 1},
      // The way back is the way out mirrored in time: 0.25 s before the turn it is where it was
      // 0.25 s before reaching the target, OutQuad(0.75) = 0.9375.
      {"yoyo mirrors the curve", 1, 2, LoopType::Yoyo, Ease::OutQuad, {{0.75, 9.375f}, {1.25, 9.375f}, {1.5, 7.5f}},
       0},
      {"endless restart", 1, -1, LoopType::Restart, Ease::Linear, {{5.25, 2.5f}, {100.5, 5}}, 0},
      {"endless yoyo", 1, -1, LoopType::Yoyo, Ease::Linear, {{3.25, 7.5f}, {4.25, 2.5f}}, 0},
      {"one frame past several loops", 0.5f, 4, LoopType::Restart, Ease::Linear, {{1.6, 2}, {50, 10}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A manager for each row keeps activeCount to this row's single tween.
    TweenManager m;
    float value = 0;
    int completions = 0;
    // The null owner ties the tween to no object, so its life depends on its loops alone. The
    // lambdas reach value by reference, which is how the checks below see each write.
    m.To(nullptr, [&] { return value; }, [&](float v) { value = v; }, 10, c.duration)
        .SetEase(c.ease)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completions; });
    double now = 0;
    for (const Sample& s : c.samples) {
      // Both clocks get the same difference, so a row with distant samples also tests one large
      // step: 5.25 to 100.5 is a single update of 95.25 s.
      m.Update(s.time - now, s.time - now);
      now = s.time;
      EXPECT_NEAR(value, s.value, 1e-4f) << "at " << s.time << " s";
    }
    EXPECT_EQ(completions, c.completions);
    // A finished tween must have left the manager by the end of the update that completed it,
    // while an unfinished or endless one still counts.
    EXPECT_EQ(m.activeCount(), c.completions ? 0 : 1);
  }
}

// The cross shown on a wrong try: it grows to (1, 1, 0) and shrinks back, 1.2 s in all.
TEST_F(TweenTest, CrossMarkGrowsAndShrinksBackOnSixtyFramesASecond) {
  GameObject* cross = Make("cross");
  // The yoyo returns to whatever scale it finds at its start, so zero has to be set before the
  // tween first runs.
  cross->transform()->SetLocalScale({0, 0, 0});
  int completions = 0;
  // A negative time cannot be mistaken for a real completion.
  double completedAt = -1;
  cross->transform()
      ->AnimateScale(Vec3{1, 1, 0}, 0.6f)
      .SetEase(Ease::OutQuint)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] {
        ++completions;
        completedAt = scene().time().time;
      });
  ts.Run(0.3);
  // 0.3 s is half of the 0.6 s way out. OutQuint there is 1 - 0.5^5 = 0.96875, so the cross is
  // nearly full size already.
  EXPECT_NEAR(cross->transform()->localScale().x, Evaluate(Ease::OutQuint, 0.5f), 1e-3f);
  ts.Run(0.3);
  ExpectVec3Near(cross->transform()->localScale(), {1, 1, 0}, 1e-3f);
  // Reaching the target ends the first loop, not the tween, so nothing has been reported yet.
  EXPECT_EQ(completions, 0);
  ts.Run(0.6);
  EXPECT_EQ(cross->transform()->localScale(), (Vec3{0, 0, 0})) << "back exactly at the start";
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(completedAt, 1.2, 1e-6);
  // Another second of frames shows that the finished tween does not call back again.
  ts.Run(1);
  EXPECT_EQ(completions, 1);
}

// --- Start values, delays, From, relative, unscaled -----------------------------------------------

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
  Transform* t = Make("o")->transform();
  std::vector<std::string> calls;
  t->AnimateLocalMoveX(100, 1)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnStart([&] { calls.push_back("start x=" + std::to_string(int(t->localPosition().x))); })
      .OnComplete([&] { calls.push_back("complete"); });
  // Half of the 0.5 s delay, so neither the start callback nor a write is due.
  Step(0.25);
  EXPECT_EQ(t->localPosition().x, 0) << "nothing moves during the delay";
  // The y value of 7 is there to show later that the tween writes x without putting back an old y.
  t->SetLocalPosition({40, 7, 0});  // moved by someone else while the tween waits
  Step(0.25);
  // This step lands exactly on the end of the delay. OnStart fires in that same update and still
  // sees 40, as no tween time has passed.
  EXPECT_EQ(calls, (std::vector<std::string>{"start x=40"}));
  // Half of the one second tween: 40 + 0.5 * (100 - 40) = 70. A start value taken at creation
  // would have given 50.
  Step(0.5);
  EXPECT_NEAR(t->localPosition().x, 70, 1e-4f) << "halfway from 40, where it was when the delay ended";
  EXPECT_EQ(t->localPosition().y, 7) << "an x tween leaves y alone";
  Step(0.5);
  EXPECT_EQ(t->localPosition().x, 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"start x=40", "complete"}));
}

TEST_F(TweenTest, FromRelativeAndUnscaledVariants) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so each row can carry its
    // own setup.
    void (*configure)(Tweener&);
    // Differs from 10 just for the From rows, which write their starting value without waiting for
    // the delay.
    float atStart;  // value after the first 0.25 s (still in a 0.5 s delay)
    float halfway;  // 0.5 s into the tween (Linear, 1 s)
    float end;
  };
  // The value starts at 10; every tween aims at 50 over 1 s after a 0.5 s delay.
  const Case cases[] = {
      {"plain", [](Tweener&) {}, 10, 30, 50},
      {"relative: by 50", [](Tweener& t) { t.SetRelative(); }, 10, 35, 60},
      {"from: jumps to 50 at once and waits there", [](Tweener& t) { t.From(); }, 50, 30, 10},
      {"from, relative: from 60", [](Tweener& t) { t.From().SetRelative(); }, 60, 35, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenManager m;
    float value = 10;
    // The reference is kept so the row's setup can still change the tween before its first update.
    Tweener& t = m.To(nullptr, [&] { return value; }, [&](float v) { value = v; }, 50, 1);
    t.SetEase(Ease::Linear).SetDelay(0.5f);
    c.configure(t);
    m.Update(0.25, 0.25);
    EXPECT_NEAR(value, c.atStart, 1e-4f);
    // One step covers the last 0.25 s of the delay and 0.5 s of the tween, so time left over from
    // the delay must count towards the movement. For a relative tween that gives 10 + 0.5 * 50 =
    // 35; for From with relative, the midpoint of 60 and 10 is also 35.
    m.Update(0.25 + 0.5, 0.75);
    EXPECT_NEAR(value, c.halfway, 1e-4f);
    m.Update(0.5, 0.5);
    EXPECT_EQ(value, c.end);
  }

  // Unscaled tweens run on real time: with the game paused only they move.
  Transform* paused = Make("paused")->transform();
  Transform* unscaled = Make("unscaled")->transform();
  paused->AnimateLocalMoveX(100, 1).SetEase(Ease::Linear);
  unscaled->AnimateLocalMoveX(100, 1).SetEase(Ease::Linear).SetUpdateUnscaled();
  // Scaled time stands still from here on, so a tween on the game clock gets steps of zero.
  scene().time().timeScale = 0;
  ts.Run(0.5);
  EXPECT_EQ(paused->localPosition().x, 0);
  // At sixty frames a second one frame moves this tween by about 1.67 units, so a tolerance of 0.5
  // does not hide a frame too many or too few.
  EXPECT_NEAR(unscaled->localPosition().x, 50, 0.5f);
}

// --- Rotations -----------------------------------------------------------------------------------

TEST_F(TweenTest, FastTakesTheShortWayAndBeyond360TurnsAllTheWay) {
  struct Case {
    RotateMode mode;
    float from, to;
    // Angles as stored, not wrapped: 360 halfway and 10 at the end describe a turn that passes
    // through zero.
    float halfway, end;
  };
  // Fast picks the shorter signed difference. From 10 to 350 is 340 forwards but 20 backwards, so
  // the midpoint is 0, and the last write is 350 rather than -10. FastBeyond360 uses the plain
  // difference: 22.5 to 382.5 is a whole turn with its midpoint at 202.5.
  const Case cases[] = {
      {RotateMode::Fast, 0, 90, 45, 90},
      {RotateMode::Fast, 350, 10, 360, 10},  // through 0, not back round; lands on the target as given
      {RotateMode::Fast, 10, 350, 0, 350},
      {RotateMode::Fast, 0, 360, 0, 360},  // already there: no turn
      {RotateMode::FastBeyond360, 0, 360, 180, 360},
      {RotateMode::FastBeyond360, 22.5f, 382.5f, 202.5f, 382.5f},  // the lucky wheel's idle turn
      {RotateMode::FastBeyond360, 0, 1775, 887.5f, 1775},          // a spin of several turns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Transform* t = Make("r")->transform();
    t->SetLocalEulerAngles({0, 0, c.from});
    t->AnimateLocalRotation({0, 0, c.to}, 2, c.mode).SetEase(Ease::Linear);
    // Half of the 2 s duration, which with a linear curve is the midpoint of the turn.
    Step(1);
    EXPECT_NEAR(t->localEulerAngles().z, c.halfway, 1e-3f);
    Step(1);
    // Compared exactly, because the end must be the given angle and not an equivalent one a turn
    // away.
    EXPECT_EQ(t->localEulerAngles().z, c.end);
  }
}

// The sun of level 2: one full turn every 8 s, for ever, on sixty frames a second.
TEST_F(TweenTest, EndlessFullTurnRepeatsEveryEightSeconds) {
  // The turn is 45 degrees a second. The running totals are 2, 4, 9, 13 and 53 s; at 53 s that
  // makes 2385 degrees, which is six turns and 225.
  Transform* sun = Make("sun")->transform();
  int completions = 0;
  sun->AnimateLocalRotation({0, 0, 360}, 8, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart)
      .OnComplete([&] { ++completions; });
  // Seconds to run, then the angle expected (times stay clear of the loop's seam).
  const std::pair<double, float> samples[] = {{2, 90}, {2, 180}, {5, 45}, {4, 225}, {40, 225}};
  for (auto [seconds, angle] : samples) {
    ts.Run(seconds);
    const float z = sun->localEulerAngles().z;
    // The remainder is compared because 0 and 360 are the same direction. One frame turns the sun
    // by 0.75 degrees, so 0.05 would reveal a single lost frame.
    EXPECT_NEAR(std::fmod(z, 360.f), angle, 0.05f) << z;
    EXPECT_GE(z, 0);
    // Each loop must restart from the first angle; if turns added up, the last sample would be
    // near 2385.
    EXPECT_LT(z, 360.05f);
  }
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweens().IsTweening(sun));
}

// --- Shakes and punches --------------------------------------------------------------------------

TEST_F(TweenTest, ShakesAndPunchesMoveAboutTheStartAndEndExactlyOnIt) {
  struct Case {
    const char* name;
    // A pointer to the getter of the property being moved, so one loop can measure position,
    // rotation and scale alike.
    Vec3 (Transform::*read)() const;
    Tweener& (*start)(Transform*);
    float reach;   // how far the largest axis may go from the start
    // Without a lower limit, a tween that never moved anything would pass the other checks.
    float atLeast; // how far it must go at some point
  };
  const Case cases[] = {
      {"punch rotation (the like button)", &Transform::localEulerAngles,
       [](Transform* t) -> Tweener& { return t->PunchRotation({30, 30, 30}, 0.5f, 10, 1); }, 30, 15},
      {"punch scale", &Transform::localScale,
       [](Transform* t) -> Tweener& { return t->PunchScale({0.5f, 0.5f, 0}, 0.4f, 8, 0.5f); }, 0.5f, 0.25f},
      {"punch position", &Transform::localPosition,
       [](Transform* t) -> Tweener& { return t->PunchPosition({0, 40, 0}, 1, 4, 0); }, 40, 20},
      {"shake position (the sleeping girl)", &Transform::localPosition,
       [](Transform* t) -> Tweener& { return t->ShakePosition(0.2f, {50, 50, 50}, 10, 90, false, true); }, 50, 1},
      {"shake position, vibrato 0", &Transform::localPosition,
       [](Transform* t) -> Tweener& { return t->ShakePosition(2, {50, 50, 50}, 0, 90, false, true); }, 50, 1},
      {"shake rotation", &Transform::localEulerAngles,
       [](Transform* t) -> Tweener& { return t->ShakeRotation(1, {0, 0, 20}); }, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = Make("moved")->transform();
    // Three different values, none of them zero, so ending on zero or mixing up axes shows as a
    // failure.
    const Vec3 rest{3, -7, 2};
    t->SetLocalPosition(rest);
    t->SetLocalEulerAngles(rest);
    t->SetLocalScale(rest);
    bool completed = false;
    c.start(t).OnComplete([&] { completed = true; });
    float farthest = 0;
    // At sixty frames a second 200 frames are over 3.3 s, more than the longest row's 2 s. The
    // limit stops the loop if a completion never comes.
    for (int frame = 0; frame < 200 && !completed; ++frame) {
      ts.Frame();
      // Calls the row's getter on this transform and takes the distance from rest on each axis, so
      // reach applies per axis and not to the length of the vector.
      const Vec3 d = (t->*c.read)() - rest;
      farthest = std::max({farthest, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
    }
    // Stops the test here on failure, as the end position means nothing while the tween is still
    // running.
    ASSERT_TRUE(completed);
    EXPECT_EQ((t->*c.read)(), rest) << "ends exactly where it started";
    EXPECT_LE(farthest, c.reach + 1e-3f);
    EXPECT_GE(farthest, c.atLeast);
  }
}

TEST_F(TweenTest, ShakesAreReplayableFromTheSeedAndSnapToWholeUnits) {
  // Reseeding comes before the shake is created, so any random draws made at creation or during
  // the frames follow from the seed. Each call shakes a new object from the same place.
  auto path = [&](uint64_t seed, bool snapping) {
    Random::InitState(seed);
    Transform* t = Make("shaken")->transform();
    // A quarter unit off the grid shows that snapping rounds the resulting position: rounding just
    // the offset would leave .25 in x and y.
    t->SetLocalPosition({0.25f, 0.25f, 0});
    t->ShakePosition(1, {30, 30, 0}, 10, 90, snapping, false);
    std::vector<Vec3> positions;
    // Thirty frames are about half of the 1 s shake, so the samples are taken while it is still
    // moving.
    for (int frame = 0; frame < 30; ++frame) {
      ts.Frame();
      positions.push_back(t->localPosition());
    }
    return positions;
  };
  EXPECT_EQ(path(7, false), path(7, false));
  EXPECT_NE(path(7, false), path(8, false));
  for (Vec3 p : path(7, true)) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

// --- Owners that go away ---------------------------------------------------------------------------

TEST_F(TweenTest, TweensOfDestroyedObjectsEndWithoutCallingBack) {
  struct Case {
    const char* name;
    bool destroyParent;     // the tween's object goes with its parent
    bool fromOwnCallback;   // destroyed by the tween's own OnUpdate
  };
  const Case cases[] = {{"object destroyed", false, false},
                        {"parent destroyed", true, false},
                        {"destroyed from the tween's update", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    // The tween belongs to the child in each row, so destroying the parent tests that the end
    // reaches down the hierarchy.
    GameObject* victim = c.destroyParent ? parent : child;
    int updates = 0, completions = 0;
    TweenHandle handle = child->transform()
                             ->AnimateScale(2, 1)
                             .OnUpdate([&] {
                               ++updates;
                               // The tenth update falls inside the run of ten frames below, so the
                               // object is destroyed while its own tween is being stepped.
                               if (c.fromOwnCallback && updates == 10) scene().Destroy(victim);
                             })
                             .OnComplete([&] { ++completions; })
                             .handle();
    ts.Run(10 / 60.0);
    if (!c.fromOwnCallback) scene().Destroy(victim);
    // No frame has run since Destroy in the first two rows, so the handle must go inactive at once
    // and not at the next update.
    EXPECT_FALSE(handle.IsActive()) << "ends as soon as the object is being destroyed";
    const int updatesSoFar = updates;
    // Twice the tween's 1 s duration; a tween that had survived would have updated and completed
    // by now.
    ts.Run(2);
    EXPECT_EQ(updates, updatesSoFar);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().activeCount(), 0);
    handle.Kill(true);  // a stale handle is harmless
    EXPECT_EQ(completions, 0);
  }
}

TEST_F(TweenTest, TweenWithoutOwnerRunsToTheEnd) {
  // Destroying an unrelated object must not end a tween whose owner is null.
  GameObject* bystander = Make("bystander");
  float value = 0;
  int completions = 0;
  tweens().To(nullptr, [&] { return value; }, [&](float v) { value = v; }, 1, 0.5f).OnComplete([&] { ++completions; });
  scene().Destroy(bystander);
  ts.Run(1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
}

// --- Stopping ----------------------------------------------------------------------------------------

TEST_F(TweenTest, StopAnimationsStopsOnlyThatTargetsTweens) {
  GameObject* button = Make("button");
  Image* image = button->AddComponent<Image>();
  scene().InitializeComponent(image);
  Transform* other = Make("other")->transform();
  int killedCompletions = 0;
  button->transform()->AnimateScale(2, 1).OnComplete([&] { ++killedCompletions; });
  button->transform()->AnimateLocalMoveX(100, 1);
  image->AnimateFade(0, 1).SetEase(Ease::Linear);
  other->AnimateScale(3, 1);
  // Every tween here lasts 1 s, so all four are halfway when the button's are stopped.
  ts.Run(0.5);

  // Two, for the scale and the move. The fade sits on the same object but has the image as its
  // target, so it is not counted.
  EXPECT_EQ(button->transform()->StopAnimations(), 2);
  const Vec3 heldScale = button->transform()->localScale();
  ts.Run(1);
  EXPECT_EQ(button->transform()->localScale(), heldScale) << "a killed tween leaves the value where it was";
  EXPECT_EQ(killedCompletions, 0);
  EXPECT_EQ(image->color.a, 0) << "the image's fade is not the transform's";
  EXPECT_EQ(other->localScale(), (Vec3{3, 3, 3}));
  // Stopping again finds nothing, since killed tweens no longer belong to the target.
  EXPECT_EQ(button->transform()->StopAnimations(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBackOnce) {
  Transform* t = Make("o")->transform();
  std::vector<std::string> calls;
  t->AnimateScale(Vec3{2, 2, 2}, 1)
      .SetDelay(5)
      .OnStart([&] { calls.push_back("start"); })
      .OnComplete([&] { calls.push_back("complete"); });
  // Far short of the 5 s delay, so the tween has not yet taken its start value.
  Step(0.1);
  EXPECT_EQ(t->StopAnimations(/*complete=*/true), 1);
  EXPECT_EQ(t->localScale(), (Vec3{2, 2, 2})) << "completed even though its delay had not run out";
  // Completing a waiting tween still runs its start first, so code that pairs the two callbacks
  // sees both, in order.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
  Step(10);
  EXPECT_EQ(calls.size(), 2u);

  // Endless tweens complete on their target; yoyo ones with an even count on their start.
  t->SetLocalScale({1, 1, 1});
  // At 1.5 s this tween is halfway back towards 1, yet completing it goes to 4, as an endless yoyo
  // has no last loop to decide the end.
  t->AnimateScale(4, 1).SetLoops(-1, LoopType::Yoyo);
  Step(1.5);
  t->StopAnimations(true);
  EXPECT_EQ(t->localScale(), (Vec3{4, 4, 4}));
  // This one starts from the 4 left above and heads for 8. Two loops finish back at the start, so
  // completing it gives 4 again for a different reason.
  t->AnimateScale(8, 1).SetLoops(2, LoopType::Yoyo);
  Step(0.5);
  t->StopAnimations(true);
  EXPECT_EQ(t->localScale(), (Vec3{4, 4, 4}));
}

// --- Callbacks ---------------------------------------------------------------------------------------

// The button bounce: up to 1.1, and from the completion back to 1. A tween made in a callback
// starts on the next update.
TEST_F(TweenTest, TweenCreatedInACallbackStartsOnTheNextUpdate) {
  Transform* button = Make("button")->transform();
  bool secondStarted = false;
  button->AnimateScale(1.1f, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
    // Added while the manager is in the middle of an update. It reads its start value when it
    // first runs, by which time the scale is 1.1.
    button->AnimateScale(1, 0.1f).SetEase(Ease::Linear).OnStart([&] { secondStarted = true; });
  });
  Step(0.1);
  ExpectVec3Near(button->localScale(), {1.1f, 1.1f, 1.1f});
  EXPECT_FALSE(secondStarted);
  // The new tween already counts for its target although it has not started.
  EXPECT_TRUE(tweens().IsTweening(button));
  // Half of the way back, from 1.1 to 1, which is 1.05. Time from the update that created the
  // tween is not carried into it.
  Step(0.05);
  EXPECT_TRUE(secondStarted);
  ExpectVec3Near(button->localScale(), {1.05f, 1.05f, 1.05f});
  Step(0.05);
  ExpectVec3Near(button->localScale(), {1, 1, 1});
  EXPECT_FALSE(tweens().IsTweening(button));
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
  Transform* t = Make("o")->transform();
  Transform* u = Make("u")->transform();
  int selfUpdates = 0, laterUpdates = 0, completions = 0;

  // A tween that kills itself (completing) from its own update: one completion, no recursion.
  Tweener& self = t->AnimateLocalMoveX(100, 1).OnComplete([&] { ++completions; });
  // Taken before OnUpdate is set so the callback can hold its own copy. The mutable lambda lets
  // that copy be used as non-const.
  TweenHandle selfHandle = self.handle();
  self.OnUpdate([&, selfHandle]() mutable {
    ++selfUpdates;
    selfHandle.Kill(true);
  });
  // A tween that kills a later one before that one steps.
  TweenHandle laterHandle;
  // Created first so that it steps first. Its setter captures the handle by reference, which lets
  // it kill a tween that is assigned on the following statement.
  tweens().To(nullptr, [] { return 0.f; }, [&](float) { laterHandle.Kill(); }, 1, 1);
  laterHandle = u->AnimateLocalMoveY(50, 1).OnUpdate([&] { ++laterUpdates; }).handle();

  Step(0.5);
  // The first update calls Kill, which writes the end value and updates once more. The Kill inside
  // that second update must do nothing, or the calls would nest without end and complete twice.
  EXPECT_EQ(selfUpdates, 2) << "its update, then the completing update";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t->localPosition().x, 100);
  EXPECT_EQ(laterUpdates, 0) << "killed before its turn in the same update";
  EXPECT_FALSE(laterHandle.IsActive());

  // Killing every tween of a target, completing them, when a completion starts a new one there.
  Transform* chained = Make("chained")->transform();
  chained->AnimateScale(2, 1).OnComplete([&] { chained->AnimateScale(1, 1); });
  // Completes without any step. The count covers the tween that was there when the call began, not
  // the one its completion adds.
  EXPECT_EQ(chained->StopAnimations(true), 1);
  EXPECT_TRUE(tweens().IsTweening(chained)) << "the tween started by the completion stays";
  // The new tween starts from 2, where the completion left the scale, and takes its full second to
  // return to 1.
  Step(1);
  EXPECT_EQ(chained->localScale(), (Vec3{1, 1, 1}));
}

// --- Widgets --------------------------------------------------------------------------------------

TEST_F(TweenTest, WidgetValuesTweenAndFillStaysInsideItsRange) {
  GameObject* bar = Make("bar");
  Image* fill = bar->AddComponent<Image>();
  CanvasGroup* group = bar->AddComponent<CanvasGroup>();
  scene().InitializeComponent(fill);
  scene().InitializeComponent(group);
  fill->fillAmount = 0.2f;
  fill->color = Color{1, 0, 0, 1};

  float lowest = 1;
  // The overshoot has room here: starting from 0.2, the fill can dip without needing to be held at
  // zero.
  fill->AnimateFillAmount(1, 1).SetEase(Ease::InBack).OnUpdate([&] { lowest = std::min(lowest, fill->fillAmount); });
  fill->AnimateColor(Color{0, 0, 1, 0.5f}, 1).SetEase(Ease::Linear);
  group->AnimateFade(0, 1).SetEase(Ease::Linear);
  Step(0.5);
  EXPECT_NEAR(fill->color.r, 0.5f, 1e-4f);
  // Alpha is a colour channel like the others, halfway from 1 to 0.5.
  EXPECT_NEAR(fill->color.a, 0.75f, 1e-4f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  Step(0.5);
  EXPECT_EQ(fill->fillAmount, 1);
  EXPECT_EQ(fill->color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(group->alpha, 0);

  // InBack dips below its start; from 0 the fill would go negative.
  fill->fillAmount = 0;
  // Reset to the top of the range so the minimum comes from the second tween alone.
  lowest = 1;
  fill->AnimateFillAmount(1, 1).SetEase(Ease::InBack).OnUpdate([&] { lowest = std::min(lowest, fill->fillAmount); });
  // Small steps are needed to sample the dip early in the curve; a single step of 1 s would go
  // straight to the end and show nothing below zero.
  for (int i = 0; i < 10; ++i) Step(0.1);
  // Exactly zero means the dip was held at the bottom of the range and not written as a negative
  // fill.
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(fill->fillAmount, 1);
}

}  // namespace
