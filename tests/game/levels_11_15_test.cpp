// Levels 11-15 played through the real game with their real templates, for what a scenario cannot
// see: where a dragged cuff ends up, where the phone comes to rest, what a level script counts.
// Input goes through scenario commands, so every touch takes the same way as a player's.
#include <gtest/gtest.h>

#include <string>

#include "interaction/draggable_object.h"
#include "levels/level13.h"
#include "levels/level14.h"
#include "platform/engine/game_object.h"
#include "support/scripted_play.h"

namespace {

using engine::Vec3;

class Levels11To15Play : public ScriptedPlay {};

struct CuffDrag {
  const char* what;
  float dx, dy;       // one drag from the cuff's start, in screen pixels
  float y;            // where the cuff rests afterwards (local y on the forearm)
  bool revealed;      // the aces show
  bool evidence;      // and count
};

class Level13Cuff : public Levels11To15Play, public ::testing::WithParamInterface<CuffDrag> {};

TEST_P(Level13Cuff, StaysOnTheForearmAndCountsOnlyFromFiftyUp) {
  const CuffDrag& c = GetParam();
  Play("start level 13\n");
  DragBy("draggableSprite", c.dx, c.dy);
  const Vec3 cuff = LocalPosition("draggableSprite");
  EXPECT_FLOAT_EQ(cuff.x, 0);
  EXPECT_NEAR(cuff.y, c.y, 0.01f);
  EXPECT_EQ(Object("cheaterManGameObject2").activeSelf(), c.revealed);
  EXPECT_EQ(Script<lateral::Level13>().evidenceFound(), c.evidence);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Level13Cuff,
    ::testing::Values(CuffDrag{"down_stops_at_the_wrist", 0, -300, -104, false, false},
                      CuffDrag{"sideways_keeps_to_the_line", 300, 0, -104, false, false},
                      CuffDrag{"a_little_up_changes_nothing", 0, 20, -84, false, false},
                      CuffDrag{"thirty_up_shows_the_aces", 0, 30, -74, true, false},
                      CuffDrag{"just_short_of_fifty_stays", 0, 49, -55, true, false},
                      CuffDrag{"fifty_up_slides_to_the_shoulder", 0, 50, 150, true, true},
                      CuffDrag{"far_up_stops_at_the_shoulder", 40, 600, 150, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Levels11To15Play, Level13CuffMeasuresFromWhereItWasLastPressed) {
  Play("start level 13\n");
  DragBy("draggableSprite", 0, 35);
  DragBy("draggableSprite", 0, 40);
  // 75 above the start, but only 40 above the last press: no slide, no evidence.
  EXPECT_NEAR(LocalPosition("draggableSprite").y, -104 + 75, 0.01f);
  EXPECT_FALSE(Script<lateral::Level13>().evidenceFound());

  DragBy("draggableSprite", 0, 60);
  EXPECT_TRUE(Script<lateral::Level13>().evidenceFound());
  // Slid up, it stays: the cuff no longer follows the finger.
  DragBy("draggableSprite", 0, -300);
  const Vec3 cuff = LocalPosition("draggableSprite");
  EXPECT_FLOAT_EQ(cuff.x, 0);
  EXPECT_FLOAT_EQ(cuff.y, 150);
  EXPECT_FALSE(Object("draggableSprite").GetComponent<lateral::DraggableObject>()->isDraggable);
}

TEST_F(Levels11To15Play, Level14HandBringsThePhoneUpToFullSize) {
  Play("start level 14\n");
  EXPECT_FLOAT_EQ(Object("phoneObject").transform()->localScale().x, 0.45f);
  Play("tap phoneHand\nwait 0.9\n");
  const Vec3 at = LocalPosition("phoneObject");
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, -375);
  const Vec3 scale = Object("phoneObject").transform()->localScale();
  EXPECT_FLOAT_EQ(scale.x, 1);
  EXPECT_FLOAT_EQ(scale.y, 1);
  // Bringing the phone up is no call: the answers still want the evidence.
  EXPECT_FALSE(Script<lateral::Level14>().isClickedPhone());
}

}  // namespace
