// Levels 76-80 played through the real game with their real templates, for what a scenario cannot
// see: how hard a shake must be, how far the scratching got, where the hair, the bananas, the
// decoys, the flower and the swarm end up. Input goes through scenario lines, as a player's would.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "levels/level76.h"
#include "levels/level77.h"
#include "levels/level78.h"
#include "levels/level79.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/widgets.h"
#include "support/scripted_play.h"

namespace {

using engine::Vec3;

class Levels76To80Play : public ScriptedPlay {
 protected:
  float Alpha(const std::string& name) { return Object(name).GetComponent<engine::Image>()->color.a; }
};

void ExpectAt(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 0.5f);
  EXPECT_NEAR(got.y, want.y, 0.5f);
}

// A sideways jolt from rest (0, -1, 0): the running average moves 1/60 of the way towards it, so
// the change counted is 59/60 of the jolt.
struct Jolt {
  float g;
  bool shaken;
};

class Level76Jolt : public Levels76To80Play, public ::testing::WithParamInterface<Jolt> {};

TEST_P(Level76Jolt, CountsOnlyFromTheTemplatesThreshold) {
  const Jolt& c = GetParam();
  Play("start level 76\n");
  EXPECT_FLOAT_EQ(Script<lateral::Level76>()._shakeDetectionThreshold, 10);
  std::ostringstream lines;
  lines << "accel " << c.g << " -1 0\nwait 0.1\n";
  Play(lines.str());
  EXPECT_EQ(Script<lateral::Level76>().evidenceFound(), c.shaken);
  EXPECT_EQ(Object("shakedObject").activeSelf(), c.shaken);
  EXPECT_EQ(Object("normalObject").activeSelf(), !c.shaken);
}

INSTANTIATE_TEST_SUITE_P(Jolts, Level76Jolt,
                         ::testing::Values(Jolt{1, false}, Jolt{3.1f, false}, Jolt{3.3f, true}, Jolt{-4, true}));

TEST_F(Levels76To80Play, Level77ReleaseKeepsTheCoatingHalfScratchedAndTheCountStartsAgain) {
  Play("start level 77\n");
  EXPECT_FLOAT_EQ(Alpha("erasableObject"), 1);
  EXPECT_FLOAT_EQ(Alpha("erasableObject2"), 0);

  Play("hold erasableObject 0.9\n");
  EXPECT_FLOAT_EQ(Script<lateral::Level77>().timer(), 0);
  const float coating = Alpha("erasableObject");
  const float prize = Alpha("erasableObject2");
  EXPECT_GT(coating, 0.05f);
  EXPECT_LT(coating, 0.95f);
  EXPECT_GT(prize, 0.05f);

  // Let go: the coating stays where it got to, the prize goes on appearing.
  Play("wait 0.5\n");
  EXPECT_FLOAT_EQ(Alpha("erasableObject"), coating);
  EXPECT_GT(Alpha("erasableObject2"), prize);
  EXPECT_FALSE(Script<lateral::Level77>().evidenceFound());

  // A second hold of 0.9 s counts from 0 again, however far the first one got.
  Play("hold erasableObject 0.9\n");
  EXPECT_FALSE(Script<lateral::Level77>().evidenceFound());
  Play("hold erasableObject 1.05\n");
  EXPECT_TRUE(Script<lateral::Level77>().evidenceFound());
}

struct HairMove {
  float dx, dy;
  bool faceShows;
};

class Level78Hair : public Levels76To80Play, public ::testing::WithParamInterface<HairMove> {};

TEST_P(Level78Hair, FaceShowsFrom75UnitsInThePlane) {
  const HairMove& c = GetParam();
  Play("start level 78\n");
  DragBy("draggableObject", c.dx, c.dy);
  EXPECT_EQ(Object("faceObject").activeSelf(), c.faceShows);
  EXPECT_EQ(Script<lateral::Level78>().evidenceFound(), c.faceShows);
}

INSTANTIATE_TEST_SUITE_P(Moves, Level78Hair,
                         ::testing::Values(HairMove{70, 0, false}, HairMove{0, -80, true}, HairMove{52, 52, false},
                                           HairMove{-55, 55, true}));

TEST_F(Levels76To80Play, Level78HairStopsWhereTheFaceShowed) {
  Play("start level 78\n");
  DragBy("draggableObject", 120, 0);
  const Vec3 shown = LocalPosition("draggableObject");
  EXPECT_FALSE(Object("draggableObject").GetComponent<lateral::DraggableObject>()->isDraggable);
  DragBy("draggableObject", 200, 0);
  ExpectAt(LocalPosition("draggableObject"), shown);
}

TEST_F(Levels76To80Play, Level79SplitKeepsTheBananasInPlaceAndADropBesideLeavesThemThere) {
  Play("start level 79\n");
  engine::GameObject& banana = Object("banana1Object");
  const Vec3 onScreen = banana.transform()->position();
  Play("pinch Bunch apart 150\nwait 0.1\n");
  ASSERT_TRUE(Script<lateral::Level79>().bananaSplit());
  EXPECT_EQ(banana.transform()->parent(), host.levelRoot()->transform());
  ExpectAt(banana.transform()->position(), onScreen);

  const Vec3 split = LocalPosition("banana1Object");
  DragBy("banana1Object", 0, 120);
  const Vec3 dropped = LocalPosition("banana1Object");
  ExpectAt(dropped, split + Vec3{0, 120, 0});
  Play("wait 1\n");
  ExpectAt(LocalPosition("banana1Object"), dropped);
  EXPECT_EQ(Script<lateral::Level79>().gorillasFed(), 0);
}

TEST_F(Levels76To80Play, Level80DecoysFlyHomeAndTheSwarmSettlesOnTheFlowerInHand) {
  Play("start level 80\n");
  const Vec3 woodHome = LocalPosition("draggableWood");
  const Vec3 headHome = LocalPosition("draggableHead");
  DragBy("draggableWood", -250, 150, 0.3);
  DragBy("draggableHead", 150, -200, 0.3);
  EXPECT_GT(LocalPosition("draggableWood").x, woodHome.x - 300);  // not home yet
  Play("wait 1\n");
  ExpectAt(LocalPosition("draggableWood"), woodHome);
  ExpectAt(LocalPosition("draggableHead"), headHome);

  Play("drag draggableFlower to colliderManHand\n");
  ExpectAt(LocalPosition("draggableFlower"), Vec3{-15, -50, 0});
  DragBy("draggableFlower", 300, -200, 1.1);
  ExpectAt(LocalPosition("draggableFlower"), Vec3{-15, -50, 0});
  ExpectAt(LocalPosition("beesContainer"), Vec3{-15, -36, 0});
}

}  // namespace
