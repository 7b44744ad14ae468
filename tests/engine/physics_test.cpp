// Contacts and body motion over physics steps (each scene frame of 0.02 s runs exactly one step).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

// Runs boxes and bodies through fixed physics steps and checks the contact events, the overlap
// shapes and the distance moved. Box builds a collider whose ContactLog writes to the fixture's
// one shared log; Step empties that log, runs one frame of exactly this length and returns what
// was written. The order of lines is therefore part of each contact expectation. Overlap tests
// skip the stepping and ask PhysicsWorld directly, while motion tests run ten frames and compare
// world positions.
constexpr double kStep = Time::kFixedDeltaTime;

// Writes every contact event as "<object> <Event> <other>" into a shared log.
struct ContactLog : Component {
  // Not owned, and it must be set before the first contact, since Add uses it without a check.
  std::vector<std::string>* log = nullptr;
  void Add(const char* what, const Contact& c) {
    // `other` is null when the other object was removed before the event went out, as in an Exit
    // that follows a destroy.
    log->push_back(gameObject()->name() + " " + what + " " + (c.other ? c.other->name() : "null"));
  }
  void OnTriggerEnter2D(const Contact& c) override { Add("TriggerEnter2D", c); }
  void OnTriggerStay2D(const Contact& c) override { Add("TriggerStay2D", c); }
  void OnTriggerExit2D(const Contact& c) override { Add("TriggerExit2D", c); }
  void OnCollisionEnter2D(const Contact& c) override { Add("CollisionEnter2D", c); }
  void OnCollisionStay2D(const Contact& c) override { Add("CollisionStay2D", c); }
  void OnCollisionExit2D(const Contact& c) override { Add("CollisionExit2D", c); }
  void OnTriggerEnter(const Contact& c) override { Add("TriggerEnter", c); }
  void OnTriggerStay(const Contact& c) override { Add("TriggerStay", c); }
  void OnTriggerExit(const Contact& c) override { Add("TriggerExit", c); }
  void OnCollisionEnter(const Contact& c) override { Add("CollisionEnter", c); }
  void OnCollisionStay(const Contact& c) override { Add("CollisionStay", c); }
  void OnCollisionExit(const Contact& c) override { Add("CollisionExit", c); }
};

// On its first contact, destroys the other side and its own object.
struct DestroyOnEnter : Component {
  void OnTriggerEnter2D(const Contact& c) override {
    // Both objects are marked for destruction while the contact is still being delivered, which is
    // the situation the killer test needs.
    scene().Destroy(c.other);
    scene().Destroy(gameObject());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Scene& scene() { return *ts.scene; }
  // A 100 x 100 box at `pos`, with or without a body, logging its contacts.
  GameObject* Box(const char* name, Vec3 pos, bool is3D, bool body, bool trigger = false, GameObject* parent = nullptr) {
    GameObject* o = scene().CreateObject(name, parent);
    o->transform()->SetLocalPosition(pos);
    o->transform()->SetSize({100, 100});
    if (is3D) {
      o->AddComponent<BoxCollider>()->isTrigger = trigger;
      // Kinematic, so gravity doesn't pull the box and it stays where the test puts it.
      if (body) o->AddComponent<Rigidbody>()->isKinematic = true;
    } else {
      o->AddComponent<BoxCollider2D>()->isTrigger = trigger;
      if (body) o->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    }
    // The log is attached before the object wakes, so no contact can arrive while its pointer is
    // unset.
    o->AddComponent<ContactLog>()->log = &log;
    scene().AwakeTree(o);
    return o;
  }
  // Runs one physics step and returns what it reported.
  std::vector<std::string> Step() {
    // Without this, events of earlier steps would show up again in the result. The return value is
    // a copy, so a later step doesn't change it.
    log.clear();
    scene().Frame(kStep);
    return log;
  }
  testing_support::TestScene ts;
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

// One row per family of callbacks. A name is built as prefix, phase, suffix: "Trigger" + "Enter" +
// "2D" gives TriggerEnter2D, and the 3D rows have an empty suffix.
struct ContactKind {
  bool is3D;
  bool trigger;
  const char* prefix;  // what the events are called
  const char* suffix;
};
// GoogleTest finds PrintTo by overload and uses it to show the parameter readably in its output.
void PrintTo(const ContactKind& c, std::ostream* os) { *os << c.prefix << (c.is3D ? "3D" : "2D"); }

class ContactOrderTest : public PhysicsTest, public ::testing::WithParamInterface<ContactKind> {};

TEST_P(ContactOrderTest, EnterOnceThenStayEveryStepThenExit) {
  const ContactKind k = GetParam();
  auto ev = [&](const char* who, const char* phase, const char* other) {
    return std::string(who) + " " + k.prefix + phase + k.suffix + " " + other;
  };
  // The mover spans -350..-250 and the area -50..50, so the first step is silent. Only the mover
  // has a body, and only the mover can be a trigger: one of each is enough for the pair.
  GameObject* mover = Box("mover", {-300, 0, 0}, k.is3D, /*body=*/true, k.trigger);
  Box("area", {0, 0, 0}, k.is3D, /*body=*/false);

  EXPECT_EQ(Step(), Lines{});
  // Now the mover spans -110..-10 and overlaps the area by 40. Moving the transform reports
  // nothing by itself; the next step finds the overlap.
  mover->transform()->SetLocalPosition({-60, 0, 0});
  EXPECT_EQ(Step(), (Lines{ev("mover", "Enter", "area"), ev("area", "Enter", "mover")}));
  EXPECT_EQ(Step(), (Lines{ev("mover", "Stay", "area"), ev("area", "Stay", "mover")}));
  EXPECT_EQ(Step(), (Lines{ev("mover", "Stay", "area"), ev("area", "Stay", "mover")}));
  // At 250..350 the boxes are apart again. The Exit comes once, and after it the pair is no longer
  // counted as a contact.
  mover->transform()->SetLocalPosition({300, 0, 0});
  EXPECT_EQ(Step(), (Lines{ev("mover", "Exit", "area"), ev("area", "Exit", "mover")}));
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(scene().physics().contactCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactOrderTest,
                         ::testing::Values(ContactKind{false, true, "Trigger", "2D"},
                                           ContactKind{false, false, "Collision", "2D"},
                                           ContactKind{true, true, "Trigger", ""},
                                           ContactKind{true, false, "Collision", ""}),
                         [](const auto& info) {
                           // GoogleTest wants unique suffixes made of letters, digits and
                           // underscores, so the dimension is added to tell the two "Trigger" rows
                           // apart.
                           return std::string(info.param.prefix) + (info.param.is3D ? "3D" : "2D");
                         });

TEST_F(PhysicsTest, PairsReportOnlyWithABodyAndNeverWithinOneBody) {
  // Two overlapping boxes without bodies: nothing.
  Box("a", {0, 0, 0}, false, false);
  // The centres are 50 apart and the boxes 100 wide, so they overlap by half; the missing body is
  // the only reason for silence.
  Box("b", {50, 0, 0}, false, false);
  EXPECT_EQ(Step(), Lines{});

  // Two boxes under one body: they never touch each other, but both touch a third box, and the
  // body's object hears about its children's contacts.
  GameObject* body = scene().CreateObject("body");
  // The height of 1000 keeps this group away from "a" and "b", which are still in the scene at
  // height 0.
  body->transform()->SetLocalPosition({0, 1000, 0});
  body->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  // The body's object has no collider of its own, so whatever it logs was passed up from a child.
  body->AddComponent<ContactLog>()->log = &log;
  scene().AwakeTree(body);
  // Left spans -80..20 and right -20..80, so the two overlap by 40 and would report if they
  // weren't under the same body.
  Box("left", {-30, 0, 0}, false, false, false, body);
  Box("right", {30, 0, 0}, false, false, false, body);
  EXPECT_EQ(Step(), Lines{});
  Box("wall", {100, 1000, 0}, false, false);
  // The wall spans 50..150. Right reaches 80 and touches it, while left ends at 20 and doesn't, so
  // one pair reports. The order is the collider's own object, then its body's object, then the
  // other side.
  EXPECT_EQ(Step(), (Lines{"right CollisionEnter2D wall", "body CollisionEnter2D wall", "wall CollisionEnter2D right"}));
}

TEST_F(PhysicsTest, SwitchingToTriggerWhileTouchingEndsOneContactAndBeginsAnother) {
  GameObject* mover = Box("mover", {0, 0, 0}, false, true);
  Box("area", {0, 0, 0}, false, false);
  EXPECT_EQ(Step(), (Lines{"mover CollisionEnter2D area", "area CollisionEnter2D mover"}));
  // The boxes don't move, so only the kind of contact changes. A single step must close the
  // collision on both sides before it opens the trigger, or a listener would hold two contacts for
  // one pair.
  mover->GetComponent<BoxCollider2D>()->isTrigger = true;
  EXPECT_EQ(Step(), (Lines{"mover CollisionExit2D area", "area CollisionExit2D mover", "mover TriggerEnter2D area",
                           "area TriggerEnter2D mover"}));
}

// --- One side going away ---------------------------------------------------------------------

struct GoingAway {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture; everything they need
  // comes in as arguments.
  void (*act)(Scene&, GameObject* mover);
  bool flushFirst;  // let the frame that removes destroyed objects pass before the next step
  Lines expected;
};
void PrintTo(const GoingAway& c, std::ostream* os) { *os << c.name; }

class GoingAwayTest : public PhysicsTest, public ::testing::WithParamInterface<GoingAway> {};

TEST_P(GoingAwayTest, TheOtherSideGetsExit) {
  const GoingAway& g = GetParam();
  GameObject* mover = Box("mover", {0, 0, 0}, false, true, true);
  Box("area", {0, 0, 0}, false, false);
  // Two lines are the Enter on each side. Without a contact to begin with, the Exit checks below
  // would mean nothing.
  ASSERT_EQ(Step().size(), 2u);
  g.act(scene(), mover);
  if (g.flushFirst) scene().Frame(0.001);  // no physics step, but destroyed objects are removed
  EXPECT_EQ(Step(), g.expected);
  // The Exit is delivered once; a second step must not repeat it.
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(scene().physics().contactCount(), 0);
}

// A mover with a disabled collider or body is still an active object and hears its own Exit, while
// a deactivated or destroyed one doesn't. The last two rows run the same Destroy; the extra frame
// alone changes what the area is told, from the mover to null.
INSTANTIATE_TEST_SUITE_P(
    Ways, GoingAwayTest,
    ::testing::Values(
        // The mover's components still run: both sides hear the end.
        GoingAway{"ColliderDisabled", [](Scene&, GameObject* m) { m->GetComponent<BoxCollider2D>()->SetEnabled(false); },
                  false, {"mover TriggerExit2D area", "area TriggerExit2D mover"}},
        GoingAway{"BodyDisabled", [](Scene&, GameObject* m) { m->GetComponent<Rigidbody2D>()->SetEnabled(false); },
                  false, {"mover TriggerExit2D area", "area TriggerExit2D mover"}},
        GoingAway{"ObjectDeactivated", [](Scene&, GameObject* m) { m->SetActive(false); }, false,
                  {"area TriggerExit2D mover"}},
        GoingAway{"DestroyedThisFrame", [](Scene& s, GameObject* m) { s.Destroy(m); }, false,
                  {"area TriggerExit2D mover"}},
        GoingAway{"AlreadyRemoved", [](Scene& s, GameObject* m) { s.Destroy(m); }, true, {"area TriggerExit2D null"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ObjectsDestroyedByAContactCallbackHearNothingMore) {
  // "killer" comes first in the pair, so it hears the Enter first and destroys both sides: neither
  // its own log nor the victim's may be called after that.
  GameObject* killer = scene().CreateObject("killer");
  killer->transform()->SetSize({100, 100});
  killer->AddComponent<BoxCollider2D>()->isTrigger = true;
  // Added before the log on the same object, so the destruction happens while that log is still
  // waiting for its turn.
  killer->AddComponent<DestroyOnEnter>();
  killer->AddComponent<ContactLog>()->log = &log;
  scene().AwakeTree(killer);
  Box("victim", {10, 0, 0}, false, true);
  // Killer spans -50..50, victim -40..60 and witness -60..40, so all three overlap. Only the
  // victim has a body, so killer and witness don't form a pair, and the witness's one contact is
  // with the victim.
  GameObject* witness = Box("witness", {-10, 0, 0}, false, false);

  const Lines first = Step();
  for (const std::string& line : first) {
    // rfind with position 0 matches only at the start of the line, so this checks who heard the
    // event. A witness line that ends in "victim" is allowed.
    EXPECT_EQ(line.rfind("killer ", 0), std::string::npos) << line;
    EXPECT_EQ(line.rfind("victim ", 0), std::string::npos) << line;
  }
  // By this step the victim is gone, so the witness gets its Exit with null. It wasn't destroyed
  // and must stay active.
  EXPECT_EQ(Step(), (Lines{"witness CollisionExit2D null"}));
  EXPECT_TRUE(witness->activeInHierarchy());
}

// --- Shapes ------------------------------------------------------------------------------------

struct OverlapCase {
  const char* name;
  Vec3 posB;
  Vec3 rotA, rotB;
  Vec2 pivotA;       // rectangles take the box when the collider has no size of its own
  Vec3 parentScale;  // of the object both boxes sit under
  bool expected;
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class OverlapTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, BoxesMeetByTheirTrueShapes) {
  const OverlapCase& c = GetParam();
  // The same numbers must give the same answer in both dimensions, since all cases lie in the
  // plane z = 0.
  for (bool is3D : {false, true}) {
    SCOPED_TRACE(is3D ? "3D" : "2D");
    GameObject* group = scene().CreateObject("group");
    // Scaling the group scales box size and distance alike, so a case keeps its answer at each
    // uniform scale.
    group->transform()->SetLocalScale(c.parentScale);
    GameObject* a = Box("a", {0, 0, 0}, is3D, true, false, group);
    GameObject* b = Box("b", c.posB, is3D, false, false, group);
    a->transform()->SetLocalEulerAngles(c.rotA);
    b->transform()->SetLocalEulerAngles(c.rotB);
    a->transform()->SetPivot(c.pivotA);
    if (is3D) {
      EXPECT_EQ(PhysicsWorld::Overlap3D(*a->GetComponent<BoxCollider>(), *b->GetComponent<BoxCollider>()), c.expected);
    } else {
      EXPECT_EQ(PhysicsWorld::Overlap2D(*a->GetComponent<BoxCollider2D>(), *b->GetComponent<BoxCollider2D>()),
                c.expected);
    }
    scene().Destroy(group);
    // A frame of no length lets the scene drop the destroyed group before the next round builds
    // its own.
    scene().Frame(0);
  }
}

constexpr Vec3 kTurn45{0, 0, 45};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec3 kOne{1, 1, 1};

// A box of 100 turned by 45 degrees still has faces 50 from its centre, but its corners reach
// 70.7. Diamonds at (90, 90) are 127 apart along the diagonal, more than 50 + 50, so they miss; at
// (60, 60) they are 85 apart and meet. Tip against square meets below 70.7 + 50 = 120.7, which
// puts 115 inside and 125 outside. The flat rows give the boxes no depth, and that must not change
// the answer in 3D.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTest,
    ::testing::Values(
        OverlapCase{"SideBySide", {90, 0, 0}, {}, {}, kCentre, kOne, true},
        OverlapCase{"Apart", {110, 0, 0}, {}, {}, kCentre, kOne, false},
        // Two diamonds on a diagonal: their bounding boxes overlap, they do not.
        OverlapCase{"DiamondsOnlyBoundsOverlap", {90, 90, 0}, kTurn45, kTurn45, kCentre, kOne, false},
        OverlapCase{"DiamondsOverlap", {60, 60, 0}, kTurn45, kTurn45, kCentre, kOne, true},
        // A diamond's tip reaches 70.7 along x; a square's side sits at 50.
        OverlapCase{"DiamondTipIntoSquare", {115, 0, 0}, kTurn45, {}, kCentre, kOne, true},
        OverlapCase{"DiamondTipShort", {125, 0, 0}, kTurn45, {}, kCentre, kOne, false},
        // A bottom-left pivot puts the rectangle at 0..100: the box follows the rectangle.
        OverlapCase{"RectPivotCornerMissesLeft", {-60, 0, 0}, {}, {}, {0, 0}, kOne, false},
        OverlapCase{"RectPivotCornerMeetsRight", {140, 60, 0}, {}, {}, {0, 0}, kOne, true},
        // Under a parent scaled like a camera canvas (1/192), and one scaled flat in depth.
        OverlapCase{"TinyScaleApart", {110, 0, 0}, {}, {}, kCentre, {1 / 192.f, 1 / 192.f, 1 / 192.f}, false},
        OverlapCase{"TinyScaleOverlap", {90, 0, 0}, {}, {}, kCentre, {1 / 192.f, 1 / 192.f, 1 / 192.f}, true},
        OverlapCase{"FlatDiamondsApart", {90, 90, 0}, kTurn45, kTurn45, kCentre, {1, 1, 0}, false},
        OverlapCase{"FlatDiamondsOverlap", {60, 60, 0}, kTurn45, kTurn45, kCentre, {1, 1, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BoxesApartInDepthDoNotMeetIn3D) {
  GameObject* a = Box("a", {0, 0, 0}, true, true);
  GameObject* b = Box("b", {0, 0, 150}, true, false);  // a rectangle's box is 100 deep
  EXPECT_FALSE(PhysicsWorld::Overlap3D(*a->GetComponent<BoxCollider>(), *b->GetComponent<BoxCollider>()));
  // Each box reaches 50 in depth, so they meet below a distance of 100: 150 is apart, 90 overlaps.
  b->transform()->SetLocalPosition({0, 0, 90});
  EXPECT_TRUE(PhysicsWorld::Overlap3D(*a->GetComponent<BoxCollider>(), *b->GetComponent<BoxCollider>()));
  // A box turned about y: its corner reaches further in depth than its face.
  b->transform()->SetLocalPosition({0, 0, 115});
  // Unturned boxes 115 apart would miss. The turn brings a corner 70.7 towards the other box, and
  // 70.7 + 50 is more than 115.
  b->transform()->SetLocalEulerAngles({0, 45, 0});
  EXPECT_TRUE(PhysicsWorld::Overlap3D(*a->GetComponent<BoxCollider>(), *b->GetComponent<BoxCollider>()));
}

TEST_F(PhysicsTest, ExplicitSizeAndOffsetReplaceTheRectangle) {
  GameObject* a = Box("a", {0, 0, 0}, false, true);
  GameObject* b = Box("b", {200, 0, 0}, false, false);
  auto* ca = a->GetComponent<BoxCollider2D>();
  auto* cb = b->GetComponent<BoxCollider2D>();
  // Without a size of their own the colliders follow the rectangles, -50..50 and 150..250.
  EXPECT_FALSE(PhysicsWorld::Overlap2D(*ca, *cb));
  // From here the box no longer follows the rectangle. Overlap2D reads the fields at the time of
  // the call, so no step is needed between changes.
  ca->size = {40, 40};
  ca->offset = {140, 0};  // reaches 120..160, inside b's 150..250
  EXPECT_TRUE(PhysicsWorld::Overlap2D(*ca, *cb));
  ca->offset = {100, 0};  // 80..120
  EXPECT_FALSE(PhysicsWorld::Overlap2D(*ca, *cb));
}

// --- Body motion -------------------------------------------------------------------------------

struct MotionCase {
  const char* name;
  // Runs before the object wakes, so the body wakes with its final settings.
  void (*setup)(GameObject*);
  Vec3 expectedWorld;  // after 10 steps (0.2 s) from the origin
};
void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class MotionTest : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(MotionTest, BodiesMoveByVelocityOnFreeAxesOnly) {
  const MotionCase& c = GetParam();
  // Under a parent scaled like a camera canvas, so that world and local units differ.
  GameObject* parent = scene().CreateObject("canvas");
  // One world unit is 192 local units here. A body that applied its velocity in local units would
  // move 1/192 of the expected distance.
  parent->transform()->SetLocalScale({1 / 192.f, 1 / 192.f, 1 / 192.f});
  // The shifted parent gives the body a start away from the origin, so the test compares
  // displacement and not position.
  parent->transform()->SetLocalPosition({3, -2, 0});
  GameObject* o = scene().CreateObject("body", parent);
  c.setup(o);
  scene().AwakeTree(parent);
  const Vec3 start = o->transform()->position();
  for (int i = 0; i < 10; ++i) scene().Frame(kStep);
  const Vec3 moved = o->transform()->position() - start;
  EXPECT_NEAR(moved.x, c.expectedWorld.x, 1e-4);
  EXPECT_NEAR(moved.y, c.expectedWorld.y, 1e-4);
  EXPECT_NEAR(moved.z, c.expectedWorld.z, 1e-4);
  // Frozen or still axes stay exactly where they were, not merely close.
  if (c.expectedWorld.x == 0) {
    // Converting a position from world to local units and back can change its last digits. Exact
    // equality therefore demands that a still axis is left alone, not written back.
    EXPECT_EQ(o->transform()->position().x, start.x);
  }
  if (c.expectedWorld.y == 0) {
    EXPECT_EQ(o->transform()->position().y, start.y);
  }
}

// Falling for 10 steps of 0.02 s: the velocity grows first, then moves (sum of 1..10 steps).
constexpr float kFall = PhysicsWorld::kGravity * 0.02f * 0.02f * 55;

// Rows with a speed of 5 expect 5 * 0.2 s = 1 unit. Falling rows expect kGravity * 0.0004 * 55;
// moving before the velocity grows would give 45 in place of 55. The first row leaves gravityScale
// alone and expects no fall, so a new 2D body has no gravity until it is asked for.
INSTANTIATE_TEST_SUITE_P(
    Bodies, MotionTest,
    ::testing::Values(
        MotionCase{"Dynamic2D", [](GameObject* o) { o->AddComponent<Rigidbody2D>()->velocity = {5, 0}; }, {1, 0, 0}},
        MotionCase{"Dynamic2DFalls",
                   [](GameObject* o) { o->AddComponent<Rigidbody2D>()->gravityScale = 1; }, {0, kFall, 0}},
        MotionCase{"Kinematic2DFollowsVelocityWithoutGravity",
                   [](GameObject* o) {
                     auto* b = o->AddComponent<Rigidbody2D>();
                     b->bodyType = RigidbodyType2D::Kinematic;
                     // Set on purpose: a kinematic body must ignore it and move by -5 * 0.2 = -1
                     // alone.
                     b->gravityScale = 1;
                     b->velocity = {0, -5};
                   },
                   {0, -1, 0}},
        MotionCase{"Static2DStays",
                   [](GameObject* o) {
                     auto* b = o->AddComponent<Rigidbody2D>();
                     b->bodyType = RigidbodyType2D::Static;
                     // A static body keeps its place even with a velocity set.
                     b->velocity = {5, 5};
                   },
                   {0, 0, 0}},
        MotionCase{"Frozen2DX",
                   [](GameObject* o) {
                     auto* b = o->AddComponent<Rigidbody2D>();
                     b->velocity = {5, 5};
                     // Only x is frozen, so y still covers its full unit.
                     b->constraints = kFreeze2DPositionX;
                   },
                   {0, 1, 0}},
        MotionCase{"Kinematic3DIgnoresVelocity",
                   [](GameObject* o) {
                     auto* b = o->AddComponent<Rigidbody>();
                     // Unlike its 2D counterpart, a kinematic 3D body doesn't follow its velocity
                     // either.
                     b->isKinematic = true;
                     b->useGravity = true;
                     b->velocity = {5, 5, 5};
                   },
                   {0, 0, 0}},
        MotionCase{"Dynamic3DFrozenYZ",
                   [](GameObject* o) {
                     auto* b = o->AddComponent<Rigidbody>();
                     b->velocity = {5, 5, 5};
                     // The flags combine with a bitwise or, one for each frozen axis.
                     b->constraints = kFreezePositionY | kFreezePositionZ;
                   },
                   {1, 0, 0}},
        MotionCase{"Dynamic3DFalls",
                   [](GameObject* o) { o->AddComponent<Rigidbody>()->useGravity = true; }, {0, kFall, 0}},
        MotionCase{"DisabledBodyStays",
                   [](GameObject* o) {
                     auto* b = o->AddComponent<Rigidbody2D>();
                     b->velocity = {5, 5};
                     // Disabled before the first step, so the velocity is never applied.
                     b->SetEnabled(false);
                   },
                   {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FrozenRotationStopsSpinning) {
  GameObject* o = scene().CreateObject("spinner");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->angularVelocity = 90;
  scene().AwakeTree(o);
  for (int i = 0; i < 10; ++i) scene().Frame(kStep);
  // 90 degrees per second for 0.2 s gives 18 degrees.
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 18, 1e-3);
  // The angular velocity is still 90, so without the freeze the next ten steps would end at 36.
  body->constraints = kFreeze2DAll;
  for (int i = 0; i < 10; ++i) scene().Frame(kStep);
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 18, 1e-3);
}

}  // namespace
