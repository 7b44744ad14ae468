// The contact components, 2D and 3D, trigger and solid: what they set on their body and collider
// at start, and what they remember and call as contacts begin, stay and end.
//
// Sections: fixture / set-up at start / one contact / several contacts
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "interaction/collidable_object.h"
#include "interaction_test_scene.h"
#include "platform/engine/physics.h"
#include "platform/engine/time.h"

namespace {

using engine::Vec3;
using interaction_test::InteractionScene;

// ---- fixture --------------------------------------------------------------------------------------

struct ContactCase {
  const char* name;
  bool is3D;
  bool isCollision;
  bool freezeAllConst;
  const char* enterNote;  // which list a beginning contact calls
};
std::ostream& operator<<(std::ostream& o, const ContactCase& c) { return o << c.name; }

// Target: the contact component on a 1 x 1 box at the origin. MoverA and MoverB: plain boxes far to
// the right (only the target has a body, which is enough for their contacts to be reported).
std::string ContactFixture(const ContactCase& c) {
  const std::string collider = c.is3D ? R"({ "type": "BoxCollider", "size": [1, 1, 1] })"
                                      : R"({ "type": "BoxCollider2D", "size": [1, 1] })";
  const std::string body = c.is3D ? R"({ "type": "Rigidbody", "mass": 3, "useGravity": true })"
                                  : R"({ "type": "Rigidbody2D", "mass": 3, "gravityScale": 1 })";
  const std::string component = std::string(R"({ "type": ")") + (c.is3D ? "CollidableObject3D" : "CollidableObject") +
                                R"(", "isCollision": )" + (c.isCollision ? "true" : "false") +
                                R"(, "freezeAllConst": )" + (c.freezeAllConst ? "true" : "false") + R"(,
        "FunctionOnTriggerEnter": [ { "target": "Log", "call": "EventProbe.Note", "arg": "trigger" } ],
        "FunctionOnCollisionEnter": [ { "target": "Log", "call": "EventProbe.Note", "arg": "collision" } ] })";
  return R"({ "name": "World", "children": [
      { "name": "Target", "components": [ )" + collider + ", " + body + ", " + component + R"( ] },
      { "name": "MoverA", "pos": [10, 0, 0], "components": [ )" + collider + R"( ] },
      { "name": "MoverB", "pos": [20, 0, 0], "components": [ )" + collider + R"( ] },
      { "name": "Log", "components": [ { "type": "EventProbe" } ] } ] })";
}

// Both kinds behind one face, so that the table runs the same checks on 2D and 3D.
struct Contacts {
  Contacts(InteractionScene& s, bool is3D) : s(s), is3D(is3D) {}
  engine::GameObject* collided() {
    return is3D ? s.Get<lateral::CollidableObject3D>("Target").CollidedObject.get()
                : s.Get<lateral::CollidableObject>("Target").CollidedObject.get();
  }
  void Place(const char* name, Vec3 pos) { s.Object(name).transform()->SetLocalPosition(pos); }
  // Exactly one physics step per call.
  void Step() { s.Frame(engine::Time::kFixedDeltaTime); }
  InteractionScene& s;
  bool is3D;
};

class ContactComponents : public testing::TestWithParam<ContactCase> {};

// ---- set-up at start ------------------------------------------------------------------------------

TEST_P(ContactComponents, StartMakesTheBodyWeightlessKinematicAndTheColliderATriggerUnlessSolid) {
  const ContactCase& c = GetParam();
  InteractionScene s;
  ASSERT_TRUE(s.Load(ContactFixture(c)));
  s.Frame(0);  // Start only
  if (c.is3D) {
    const auto& box = s.Get<engine::BoxCollider>("Target");
    const auto& body = s.Get<engine::Rigidbody>("Target");
    EXPECT_EQ(box.isTrigger, !c.isCollision);
    EXPECT_EQ(body.mass, 0);
    EXPECT_FALSE(body.useGravity);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(body.constraints, c.freezeAllConst ? engine::kFreezeAll : engine::kFreezeNone);
    EXPECT_EQ(body.collisionDetectionMode, engine::CollisionDetectionMode::Continuous);
  } else {
    const auto& box = s.Get<engine::BoxCollider2D>("Target");
    const auto& body = s.Get<engine::Rigidbody2D>("Target");
    EXPECT_EQ(box.isTrigger, !c.isCollision);
    EXPECT_EQ(body.mass, 0);
    EXPECT_EQ(body.gravityScale, 0);
    EXPECT_EQ(body.bodyType, engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(body.constraints, c.freezeAllConst ? engine::kFreeze2DAll : engine::kFreeze2DNone);
    EXPECT_EQ(body.collisionDetectionMode, engine::CollisionDetectionMode::Continuous);
  }
}

// ---- one contact ----------------------------------------------------------------------------------

TEST_P(ContactComponents, AContactIsRememberedWhileItLastsAndCallsItsListOnce) {
  const ContactCase& c = GetParam();
  InteractionScene s;
  ASSERT_TRUE(s.Load(ContactFixture(c)));
  Contacts contacts(s, c.is3D);
  contacts.Step();
  EXPECT_EQ(contacts.collided(), nullptr);

  contacts.Place("MoverA", {0.5f, 0.2f, 0});
  contacts.Step();
  EXPECT_EQ(contacts.collided(), &s.Object("MoverA"));
  EXPECT_EQ(s.Notes("Log"), c.enterNote);

  for (int i = 0; i < 10; ++i) contacts.Step();  // staying in contact
  EXPECT_EQ(contacts.collided(), &s.Object("MoverA"));
  EXPECT_EQ(s.Notes("Log"), c.enterNote) << "called once per contact, not per step";

  contacts.Place("MoverA", {10, 0, 0});
  contacts.Step();
  EXPECT_EQ(contacts.collided(), nullptr) << "leaving clears it";

  contacts.Place("MoverA", {-0.4f, 0, 0});
  contacts.Step();
  EXPECT_EQ(contacts.collided(), &s.Object("MoverA"));
  EXPECT_EQ(s.Notes("Log"), std::string(c.enterNote) + "," + c.enterNote) << "a new contact calls again";
}

// ---- several contacts -----------------------------------------------------------------------------

TEST_P(ContactComponents, WithTwoInContactTheOneStillTouchingIsRememberedAfterTheOtherLeaves) {
  const ContactCase& c = GetParam();
  InteractionScene s;
  ASSERT_TRUE(s.Load(ContactFixture(c)));
  Contacts contacts(s, c.is3D);
  contacts.Step();
  contacts.Place("MoverA", {0.5f, 0, 0});
  contacts.Step();
  contacts.Place("MoverB", {-0.5f, 0, 0});
  contacts.Step();
  // B's begin and A's stay were both reported in this step: whichever came last is remembered.
  EXPECT_TRUE(contacts.collided() == &s.Object("MoverA") || contacts.collided() == &s.Object("MoverB"));

  // A leaves: its end clears the memory, and B's stay in the same step sets it again.
  contacts.Place("MoverA", {10, 0, 0});
  contacts.Step();
  EXPECT_EQ(contacts.collided(), &s.Object("MoverB"));

  // B is destroyed while touching: the contact ends with no object on the other side.
  s.scene->Destroy(&s.Object("MoverB"));
  s.Frame(0);
  contacts.Step();
  EXPECT_EQ(contacts.collided(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, ContactComponents,
                         testing::Values(ContactCase{"trigger_2d", false, false, true, "trigger"},
                                         ContactCase{"solid_2d", false, true, true, "collision"},
                                         ContactCase{"trigger_3d", true, false, true, "trigger"},
                                         ContactCase{"solid_3d", true, true, true, "collision"},
                                         ContactCase{"unfrozen_2d", false, false, false, "trigger"},
                                         ContactCase{"unfrozen_3d", true, true, false, "collision"}),
                         [](const testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

}  // namespace
