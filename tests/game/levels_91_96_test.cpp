// Levels 91-96 played through the real game with their real templates, for what a scenario cannot
// see: how the note turns as it opens, where the wardrobe door stops on its rail, and that the
// Wi-Fi note's own finish stays quiet after a right answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/level91.h"
#include "levels/level92.h"
#include "levels/level95.h"
#include "platform/engine/game_object.h"
#include "support/scripted_play.h"

namespace {

class Levels91To96Play : public ScriptedPlay {
 protected:
  bool HasTick(const std::string& object) { return runner.FindObject(object + "/tick(Clone)") != nullptr; }
};

// Angle change between two frames, the short way round (a frame turns far less than half a turn).
float FrameTurn(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TEST_F(Levels91To96Play, Level91NoteTurnsFourTimesWhileItOpens) {
  Play("start level 91\n");
  EXPECT_LT(Object("Evidence1").transform()->localScale().x, 0.5f);
  float turned = 0;
  float last = Object("Evidence1").transform()->localEulerAngles().z;
  Play("tap Evidence1\n");
  EXPECT_TRUE(Script<lateral::Level91>().evidenceFound());
  for (int frame = 0; frame < 75; ++frame) {
    Play("wait 0.016\n");
    const float now = Object("Evidence1").transform()->localEulerAngles().z;
    turned += FrameTurn(last, now);
    last = now;
  }
  // It started at -20 degrees and ends upright, after four whole turns and the last bit.
  EXPECT_NEAR(turned, lateral::Level91::kOpenTurn + 20, 2);
  EXPECT_NEAR(Object("Evidence1").transform()->localScale().x, 1, 0.01f);
}

// The wardrobe door slides only along its rail: x between -100 and 200, y fixed at -167.61.
struct Slide {
  const char* what;
  float dx, dy;
  float x;  // where the door rests afterwards
};

class Level95Door : public Levels91To96Play, public ::testing::WithParamInterface<Slide> {};

TEST_P(Level95Door, StaysOnItsRail) {
  const Slide& c = GetParam();
  Play("start level 95\n");
  DragBy("SlidingDoor", c.dx, c.dy, 0.1);
  const engine::Vec3 at = LocalPosition("SlidingDoor");
  EXPECT_NEAR(at.x, c.x, 0.5f) << c.what;
  EXPECT_FLOAT_EQ(at.y, lateral::Level95::kTrackY) << c.what;
  EXPECT_FALSE(Script<lateral::Level95>().evidenceFound()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Level95Door,
                         ::testing::Values(Slide{"part of the way", 120, 0, 20},
                                           Slide{"stops at the open end", 600, 0, 200},
                                           Slide{"stops at the closed end", -300, 0, -100},
                                           Slide{"an upward drag only slides", 150, 250, 50},
                                           Slide{"a downward drag only slides", 80, -400, -20}));

TEST_F(Levels91To96Play, Level92RightAnswerInTheWindowLeavesTheNoteWithoutATick) {
  Play("start level 92\ntap evidence\nwait 0.5\ntap RightAnswer\nwait 0.3\n");
  EXPECT_TRUE(HasTick("RightAnswer"));
  Play("wait 1.2\n");
  EXPECT_FALSE(HasTick("evidence"));
  Play("expect state Finish within 5\nexpect reached 93 within 3\nwait 2\nexpect reached 93\n");
}

TEST_F(Levels91To96Play, Level92NoteGrowsAndFinishesWithItsOwnTick) {
  Play("start level 92\ntap evidence\nwait 1.1\n");
  EXPECT_NEAR(Object("evidence").transform()->localScale().x, 1, 0.01f);
  EXPECT_TRUE(Script<lateral::Level92>().evidenceFound());
  Play("expect active evidence/tick(Clone) within 0.5\n");
  EXPECT_FALSE(HasTick("RightAnswer"));
}

}  // namespace
