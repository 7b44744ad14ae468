// Levels 21 to 25 played through the real game (main scene, managers, the levels' own templates),
// headless, with a finger driven frame by frame. The scenarios under tests/scenarios/levels play
// the same levels to their completion; these tests look at what a scenario cannot see: the frame a
// swap happens in, where the bullet stops and starts again, the car's road, which umbrella's
// distance counts, and that a contact must be with the dragged object itself.
//
// Sections: level 21: the girl / level 22: the shakes / level 23: the bullet / level 24: the car
// and the driver / level 25: the umbrellas
#include <gtest/gtest.h>

#include <string>

#include "interaction/draggable_object.h"
#include "levels/level21.h"
#include "levels/level22.h"
#include "levels/level23.h"
#include "levels/level24.h"
#include "levels/level25.h"
#include "platform/engine/game_object.h"
#include "platform/engine/widgets.h"
#include "support/level_play.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr double kContactWait = 0.05;  // long enough for a physics step to report a contact

// A mark on the object itself, or on its "TickPlace" child where the level puts its tick.
bool HasMark(const GameObject& o, const std::string& mark) {
  for (const GameObject* child : o.children()) {
    if (child->name() == mark) return true;
    if (child->name() == "TickPlace" && HasMark(*child, mark)) return true;
  }
  return false;
}

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.5f) << what;
  EXPECT_NEAR(got.y, want.y, 0.5f) << what;
}

// ---- level 21: the girl ---------------------------------------------------------------------------

TEST(Level21Girl, OnlyTheGirlHerselfInFrontOfTheManCounts) {
  LevelPlay play(21);
  ASSERT_TRUE(play.started());
  auto& level = play.Script<lateral::Level21>();
  GameObject& girl = play.Object("Girl");
  GameObject& rose = play.Object("Rose");  // stands at his hand, inside his box, but is no girl
  auto* man = play.Object("manTransform").GetComponent<engine::Image>();
  ASSERT_NE(man, nullptr);

  level.IsGirlFrontOfTheMan(&girl);
  EXPECT_FALSE(level.evidenceFound()) << "she is still across the street";

  girl.transform()->SetLocalPosition(play.Local("manTransform") - Vec3{120, 0, 0});
  play.Run(kContactWait);
  level.IsGirlFrontOfTheMan(&rose);
  EXPECT_FALSE(level.evidenceFound()) << "the man's contact is the girl, not what is asked about";
  EXPECT_EQ(man->color.a, 1.f);
  EXPECT_FALSE(play.Object("happyGameObject").activeSelf());

  level.IsGirlFrontOfTheMan(&girl);
  EXPECT_TRUE(level.evidenceFound());
  EXPECT_EQ(man->color.r, 1.f);
  EXPECT_NEAR(man->color.a, 1.f / 255, 1e-6f) << "all but gone, not removed";
  EXPECT_TRUE(play.Object("happyGameObject").activeSelf());
}

// ---- level 22: the shakes -------------------------------------------------------------------------

// Each swing is one finger move into a strip, then a pause for the contact to be reported, so the
// frame of each count and of the swap is known.
TEST(Level22Shakes, TheThinManFollowsAndTakesOverAtTheFirstMoveAfterTheTenth) {
  LevelPlay play(22);
  ASSERT_TRUE(play.started());
  auto& level = play.Script<lateral::Level22>();
  const auto onTheScale = play.Local("fatManObject");
  const Vec2 finger = play.StartDrag(play.Centre("fatManObject"));
  for (int shake = 1; shake <= lateral::Level22::kShakesNeeded; ++shake) {
    play.MoveTo(finger + Vec2{shake % 2 ? 200.f : -200.f, 0});
    play.Run(kContactWait);
    EXPECT_EQ(level.shakeCount(), shake);
    EXPECT_TRUE(play.Object("fatManObject").activeSelf()) << "after shake " << shake;
    EXPECT_FALSE(play.Object("thinManObject").activeSelf()) << "after shake " << shake;
    ExpectNear(play.Local("thinManObject"), play.Local("fatManObject"), "the thin man keeps up");
  }
  play.MoveTo(finger + Vec2{0, -30});
  EXPECT_FALSE(play.Object("fatManObject").activeSelf());
  ASSERT_TRUE(play.Object("thinManObject").activeSelf());
  ExpectNear(play.Local("thinManObject"), play.Local("fatManObject"), "he stands where the fat man was");
  play.MoveTo(finger + Vec2{200, 0});  // the fat man is gone: his drag goes nowhere
  play.Release();

  play.Run(0.75);
  EXPECT_TRUE(HasMark(play.Object("TickPlace"), "tick(Clone)"));
  ExpectNear(play.Local("thinManObject"), onTheScale, "by the tick he is back on the scale");
  play.Run(1.1);
  EXPECT_EQ(play.completions(), 1);
}

// ---- level 23: the bullet -------------------------------------------------------------------------

struct MissCase {
  const char* name;
  double holdFor;  // seconds the hold area is held from the start of the shot (0: never)
  float facing;    // the bullet's scale x where it stops: 1 on the way out, -1 on the way back
};

// Frames of 1/60 s until `done` holds (at most `limit` seconds); returns the seconds run.
template <class F>
double RunUntil(LevelPlay& play, F done, double limit) {
  double t = 0;
  while (!done() && t < limit) {
    play.Run(0);
    t += 1.0 / 60;
  }
  return t;
}

TEST(Level23Bullet, LetGoInTheBandItStopsThereAndTheShotStartsAgainTwoSecondsLater) {
  const MissCase cases[] = {
      {"never held", 0, 1},
      {"held through the way out only", 2.8, -1},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelPlay play(23);
    ASSERT_TRUE(play.started());
    auto& level = play.Script<lateral::Level23>();
    if (c.holdFor > 0) {
      play.Press(play.Centre("holdArea"));
      play.Run(c.holdFor);
      EXPECT_TRUE(play.Object("matrixLeanUp").activeSelf());
      EXPECT_FALSE(play.Object("matrixUp").activeSelf());
      play.Release();
      EXPECT_TRUE(play.Object("matrixUp").activeSelf());
    }
    RunUntil(play, [&] { return level.isFailed; }, 9);
    ASSERT_TRUE(level.isFailed);
    const float stoppedAt = play.Local("bulletObject").x;
    EXPECT_GE(stoppedAt, lateral::Level23::kBandFrom);
    EXPECT_LE(stoppedAt, lateral::Level23::kBandTo);
    EXPECT_FLOAT_EQ(play.Scale("bulletObject").x, c.facing);
    EXPECT_TRUE(HasMark(play.Object("holdArea"), "cross(Clone)"));
    EXPECT_TRUE(SoundCalled("PlayFailSound"));

    play.Run(1.5);
    EXPECT_FLOAT_EQ(play.Local("bulletObject").x, stoppedAt) << "it stays where it stopped";
    const double waited = 1.5 + RunUntil(play, [&] { return !level.isFailed; }, 3);
    EXPECT_NEAR(waited, lateral::Level23::kRetrySeconds, 1.5 / 60);
    EXPECT_NEAR(play.Local("bulletObject").x, lateral::Level23::kStartX, 5) << "a new shot from the gun";
    EXPECT_FLOAT_EQ(play.Scale("bulletObject").x, 1);
    EXPECT_EQ(play.completions(), 0);
  }
}

TEST(Level23Bullet, HeldThroughBothPassesItKnocksTheGunmanOver) {
  LevelPlay play(23);
  ASSERT_TRUE(play.started());
  play.Press(play.Centre("holdArea"));
  play.Run(8.3);  // out, turned, back and into the gunman
  play.Release();
  EXPECT_FALSE(play.Object("bulletObject").activeSelf());
  EXPECT_TRUE(SoundCalled("PlayPunchSound"));
  play.Run(1.5);
  ExpectNear(play.Local("enemyObject"), {-400, -221, 0}, "on the floor");
  EXPECT_NEAR(play.Angles("enemyObject").z, 90, 0.01f);
  EXPECT_EQ(play.completions(), 0);
  play.Run(0.75);
  EXPECT_TRUE(HasMark(play.Object("TickPlace"), "tick(Clone)"));
  play.Run(1.1);
  EXPECT_EQ(play.completions(), 1);
}

// ---- level 24: the car and the driver ---------------------------------------------------------------

TEST(Level24Car, StaysOnTheRoadWhileDragged) {
  LevelPlay play(24);
  ASSERT_TRUE(play.started());
  const Vec3 start = play.Local("draggableArea");
  ASSERT_EQ(start.y, 0);
  const struct {
    Vec2 finger;  // from where the drag began
    float x;      // where the car is then
  } steps[] = {{{150, 90}, start.x + 150}, {{600, -200}, 300}, {{-300, 400}, start.x - 300}, {{-1200, 0}, -800}};
  const Vec2 begun = play.StartDrag(play.Centre("draggableArea") + Vec2{-150, -60});  // on the car, off the girl
  for (const auto& s : steps) {
    play.MoveTo(begun + s.finger);
    ExpectNear(play.Local("draggableArea"), {s.x, 0, 0}, "finger moved by " + std::to_string(s.finger.x));
  }
  play.Release();
}

TEST(Level24Driver, TheFifthTapWakesHerAndLaterTapsChangeNothing) {
  LevelPlay play(24);
  ASSERT_TRUE(play.started());
  auto& level = play.Script<lateral::Level24>();
  auto* face = play.Object("sleepingGirl").GetComponent<engine::Image>();
  for (int tap = 1; tap <= 4; ++tap) play.Tap("sleepingGirl");
  EXPECT_EQ(level.howManyTick, 1);
  EXPECT_EQ(face->sprite.name, "l24_face_asleep");
  EXPECT_TRUE(play.Object("sleepingSprite").activeSelf());
  EXPECT_TRUE(play.Object("draggableArea").GetComponent<lateral::DraggableObject>()->isDraggable);

  play.Tap("sleepingGirl");
  EXPECT_EQ(face->sprite.name, "l24_face_awake");
  EXPECT_FALSE(play.Object("sleepingSprite").activeSelf());
  EXPECT_FALSE(play.Object("draggableArea").GetComponent<lateral::DraggableObject>()->isDraggable);
  EXPECT_TRUE(SoundCalled("PlayCarHornSound"));
  play.Tap("sleepingGirl");
  EXPECT_EQ(level.howManyTick, 0);

  // Quick taps: each shake finishes the one before, so she is back in her seat.
  play.Run(0.3);
  ExpectNear(play.Local("Driver"), {93, 68, 0}, "the driver after the shakes");
  play.Run(3);  // 2 s wait, 1 s drive
  EXPECT_NEAR(play.Local("draggableArea").x, lateral::Level24::kDriveOffX, 0.01f);
  EXPECT_EQ(play.completions(), 1);
}

// ---- level 25: the umbrellas ----------------------------------------------------------------------

// The parts of the back umbrellas that the front one (Umbrella1) does not cover: their outer
// canopy edges.
Vec2 Grip(LevelPlay& play, const std::string& umbrella, float side) {
  return play.Centre(umbrella) + Vec2{150 * side, 220};
}

TEST(Level25Umbrellas, TheDistanceCountsFromWhereTheFirstUmbrellaStood) {
  LevelPlay play(25);
  ASSERT_TRUE(play.started());
  auto& level = play.Script<lateral::Level25>();

  // Umbrella 2 moved 120 towards the first one's place: far from its own start, near that place.
  Vec2 finger = play.StartDrag(Grip(play, "Umbrella2", -1));
  play.MoveTo(finger + Vec2{120, 0});
  play.Release();
  ExpectNear(play.Local("Umbrella2"), {-180, -90, 0}, "umbrella 2");
  ExpectNear(play.Local("shadowObject2"), play.Local("Umbrella2"), "its shadow");
  EXPECT_FALSE(level.evidenceFound());
  EXPECT_TRUE(play.Object("vampireObject").activeSelf());

  // Umbrella 3 moved just 60 away from its own start, but that is past 200 from the first one's.
  finger = play.StartDrag(Grip(play, "Umbrella3", 1));
  play.MoveTo(finger + Vec2{60, 0});
  EXPECT_TRUE(level.evidenceFound());
  EXPECT_FALSE(play.Object("vampireObject").activeSelf());
  EXPECT_TRUE(play.Object("vampireBurned").activeSelf());
  EXPECT_FALSE(play.Object("shadowObject3").activeSelf());
  EXPECT_TRUE(play.Object("shadowObject1").activeSelf());
  EXPECT_TRUE(play.Object("shadowObject2").activeSelf());
  play.MoveTo(finger + Vec2{200, 0});
  ExpectNear(play.Local("Umbrella3"), {60, -90, 0}, "no longer draggable");
  play.Release();

  play.Run(0.55);
  ExpectNear(play.Local("vampireHat"), {-240, -180, 0}, "the hat on the sand");
  play.Tap("WrongAnswer1");
  EXPECT_FALSE(HasMark(play.Object("WrongAnswer1"), "cross(Clone)")) << "answers are over";
  play.Run(0.4);
  EXPECT_TRUE(HasMark(play.Object("vampireBurned"), "tick(Clone)"));
  play.Run(1.1);
  EXPECT_EQ(play.completions(), 1);
}

}  // namespace
