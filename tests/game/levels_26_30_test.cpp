// Levels 26 to 30 with their real templates, where what matters is what a scenario script cannot
// see: where the droppings end up, how many ladies counted, which ice cream shows at which height
// of the sun and where the sun may go, how the bag's contents come out.
//
// Sections: level 26: the dog / level 28: the lemonade / level 29: the bag and the answer /
// level 30: the sun
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/collidable_object.h"
#include "levels/level26.h"
#include "levels/level28.h"
#include "levels/level29.h"
#include "levels/level30.h"
#include "platform/engine/game_object.h"
#include "platform/engine/widgets.h"
#include "support/level_play.h"

namespace {

using engine::Vec2;
using engine::Vec3;

void DragBy(LevelPlay& play, const std::string& name, Vec2 by, int steps = 6) {
  play.Drag(name, play.Centre(name) + by, steps);
}
template <class T>
T* Get(LevelPlay& play, const std::string& name) {
  return play.Object(name).GetComponent<T>();
}

void ExpectSamePlace(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 0.01f) << what;
  EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

// ---- level 26: the dog ----------------------------------------------------------------------------

TEST(Level26Dog, DroppingsFollowTheDogUntilItIsFedThenStayWhereItStood) {
  LevelPlay play(26);
  ASSERT_TRUE(play.started());
  auto* level = Get<lateral::Level26>(play, "Level26");
  ASSERT_NE(level, nullptr);

  DragBy(play, "dogObject", {-150, 40});
  ExpectSamePlace(play.Local("dogBokObject"), play.Local("dogObject"), "led about, unfed");
  EXPECT_EQ(play.Scale("dogBokObject").x, 0);

  // The bowl let go away from the dog: it stays as it is and the dog is not fed.
  DragBy(play, "draggableMama", {0, 220});
  play.Run(1);
  EXPECT_FALSE(level->dogFed());
  EXPECT_EQ(play.Scale("draggableMama").x, 1);
  EXPECT_EQ(play.Scale("dogBokObject").x, 0);

  // On the dog: the bowl is gone in 0.2 s; the droppings grow from 0.3 s to 0.8 s, in place.
  const Vec3 fedAt = play.Local("dogObject");
  play.Drag("draggableMama", play.Centre("dogObject"));
  EXPECT_TRUE(level->dogFed());
  play.Run(0.25);
  EXPECT_NEAR(play.Scale("draggableMama").x, 0, 1e-3f);
  EXPECT_NEAR(play.Scale("dogBokObject").x, 0, 1e-3f);
  play.Run(0.6);
  EXPECT_NEAR(play.Scale("dogBokObject").x, 1, 1e-3f);
  ExpectSamePlace(play.Local("dogBokObject"), fedAt, "grown where the dog was fed");

  // Led away afterwards, the dog leaves them behind.
  DragBy(play, "dogObject", {250, 30});
  ExpectSamePlace(play.Local("dogBokObject"), fedAt, "left behind");
  EXPECT_GT(play.Local("dogObject").x, fedAt.x + 200);
  EXPECT_EQ(play.completions(), 0);
}

// ---- level 28: the lemonade -----------------------------------------------------------------------

TEST(Level28Lemonade, EachLadyCountsOnceAndTheGlassGoesQuietAtTwo) {
  LevelPlay play(28);
  ASSERT_TRUE(play.started());
  auto* level = Get<lateral::Level28>(play, "Level28");
  ASSERT_NE(level, nullptr);
  auto* glassContact = Get<lateral::CollidableObject>(play, "draggableDrank");
  ASSERT_NE(glassContact, nullptr);

  // Round under their feet to the lady on the left, then about on her for many frames.
  DragBy(play, "draggableDrank", {0, -160});
  DragBy(play, "draggableDrank", {-645, 0});
  play.Drag("draggableDrank", play.Centre("colliderAWoman"), 30);
  DragBy(play, "draggableDrank", {40, 60}, 30);
  EXPECT_EQ(level->evidenceCount(), 1);
  EXPECT_TRUE(play.Object("womanAFrontObject").activeSelf());
  EXPECT_FALSE(play.Object("womanABackObject").activeSelf());
  EXPECT_FALSE(play.Object("womanBFrontObject").activeSelf());
  EXPECT_TRUE(glassContact->enabled());

  play.Drag("draggableDrank", play.Centre("colliderBWoman"), 30);
  EXPECT_EQ(level->evidenceCount(), 2);
  EXPECT_TRUE(play.Object("womanBFrontObject").activeSelf());
  EXPECT_FALSE(glassContact->enabled());

  // Back over either lady: nothing counts any more.
  play.Drag("draggableDrank", play.Centre("colliderAWoman"), 30);
  play.Drag("draggableDrank", play.Centre("colliderBWoman"), 30);
  EXPECT_EQ(level->evidenceCount(), 2);
  EXPECT_EQ(play.completions(), 0);
}

// ---- level 29: the bag and the answer -------------------------------------------------------------

TEST(Level29Bag, TheThingsRiseOutOfTheBagAndPopInAfterHalfASecond) {
  LevelPlay play(29);
  ASSERT_TRUE(play.started());
  play.Tap("Bag");
  EXPECT_FALSE(play.Object("Bag").activeSelf());
  play.Run(0.42);
  EXPECT_NEAR(play.Scale("bagThingsObject").x, 1, 1e-3f);
  EXPECT_NEAR(play.Local("bagThingsObject").y, lateral::Level29::kBagThingsRiseToY, 0.01f);
  EXPECT_NEAR(play.Scale("BagItems").x, 0, 1e-3f);
  play.Run(0.6);
  EXPECT_NEAR(play.Scale("BagItems").x, 1, 1e-3f);
}

TEST(Level29Answer, TheRightAnswerTwiceQuicklyFinishesOnce) {
  LevelPlay play(29);
  ASSERT_TRUE(play.started());
  DragBy(play, "Scarf", {0, 330});
  play.Tap("RightAnswer");
  play.Tap("RightAnswer");
  play.Run(2.5);
  EXPECT_EQ(play.completions(), 1);
}

// ---- level 30: the sun ----------------------------------------------------------------------------

enum class Stage { Whole, Melting, Melted };

Stage ShownStage(LevelPlay& play) {
  auto shown = [&](const std::string& name) { return play.Object(name).activeSelf(); };
  const std::vector<bool> left = {shown("w1IceCreamNormal"), shown("w1IceCreamMelted"), shown("w1IceCreamMelted2")};
  const std::vector<bool> right = {shown("w3IceCreamNormal"), shown("w3IceCreamMelted"), shown("w3IceCreamMelted2")};
  EXPECT_EQ(left, right) << "both ice creams are at the same stage";
  if (left == std::vector<bool>{true, false, false}) return Stage::Whole;
  if (left == std::vector<bool>{false, true, false}) return Stage::Melting;
  if (left == std::vector<bool>{false, false, true}) return Stage::Melted;
  ADD_FAILURE() << "not exactly one stage of the ice cream shown";
  return Stage::Whole;
}

// One held drag of the sun, finger move by finger move: its height decides the ice creams until
// they have melted; it never leaves 45..600, and across the finger goes where it likes.
TEST(Level30Sun, TheIceCreamsFollowItsHeightUntilTheyHaveMelted) {
  LevelPlay play(30);
  ASSERT_TRUE(play.started());
  auto* level = Get<lateral::Level30>(play, "Level30");
  ASSERT_NE(level, nullptr);
  const Vec3 home = play.Local("draggableSunArea");
  const Vec2 grab = play.Centre("draggableSunArea");
  play.Press(grab);
  const Vec2 begin = grab + Vec2{0, -20};
  play.MoveTo(begin);  // the drag begins here, the sun keeps its offset to this finger
  const float startY = play.Local("draggableSunArea").y;

  struct Step {
    float sunY;   // where the finger takes it
    float x;      // finger across, from where the drag began
    float gotY;   // where the sun is
    Stage stage;  // what the ice creams look like
  };
  const Step steps[] = {
      {251, 0, 251, Stage::Whole},     {249, -100, 249, Stage::Melting}, {400, 50, 400, Stage::Whole},
      {151, 0, 151, Stage::Melting},   {900, 0, 600, Stage::Whole},      {249, 0, 249, Stage::Melting},
      {149, -300, 149, Stage::Melted}, {-300, 0, 45, Stage::Melted},     {500, 120, 500, Stage::Melted},
  };
  for (const Step& s : steps) {
    play.MoveTo(begin + Vec2{s.x, s.sunY - startY});
    const Vec3 sun = play.Local("draggableSunArea");
    EXPECT_NEAR(sun.y, s.gotY, 0.01f) << "taken to " << s.sunY;
    EXPECT_NEAR(sun.x, home.x + s.x, 0.01f) << "taken to " << s.sunY;
    EXPECT_EQ(ShownStage(play), s.stage) << "sun at " << sun.y;
  }
  play.Release();
  EXPECT_TRUE(level->evidenceFound());

  // The cockroach ran to the puddle in 1 s, full size.
  play.Run(1.1);
  ExpectSamePlace(play.Local("bugObject"), lateral::Level30::kBugStopsAt, "at the puddle");
  EXPECT_NEAR(play.Scale("bugObject").x, 1, 1e-3f);
  EXPECT_EQ(Get<engine::Image>(play, "womanHeadImage")->sprite.name, "l2630_l30_head_scream");
}

}  // namespace
