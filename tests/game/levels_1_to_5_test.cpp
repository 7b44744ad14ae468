// Levels 1 to 5 with their real templates, where what matters is where things are and how they
// move, which the scenario scripts cannot see: the curtain's rail, the heat waves' cycle, the
// swinging scale, and where the zoomed sticker and the couple end up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"
#include "support/level_play.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using lateral::GameManager;
using lateral::GameState;

constexpr double kFrame = 1.0 / 60;

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.5f) << what;
  EXPECT_NEAR(got.y, want.y, 0.5f) << what;
  EXPECT_NEAR(got.z, want.z, 0.01f) << what;
}

TEST(Level1, TheScaleSwingsEvenlyBetweenBothSides) {
  LevelPlay game(1);
  ASSERT_TRUE(game.started());
  auto tilt = [&] { return game.Object("armRootTransform").transform()->localEulerAngles().z; };
  // It starts tilted to -8 degrees and turns to 8 and back, every 2 s, for as long as it is shown.
  EXPECT_NEAR(tilt(), -8, 0.5f);
  const struct { double at; float degrees; } swings[] = {{2, 8}, {4, -8}, {6, 8}};
  double now = 0;
  for (const auto& s : swings) {
    game.Run(s.at - now);
    now = s.at;
    EXPECT_NEAR(tilt(), s.degrees, 0.3f) << "at " << s.at << " s";
  }
}

TEST(Level2, HeatWavesRiseFadeAndStartOverUntilTheKidHasShade) {
  LevelPlay game(2);
  ASSERT_TRUE(game.started());
  const Vec3 start1 = game.Local("animObject1"), start2 = game.Local("animObject2");
  auto alpha = [&](const char* n) { return game.Object(n).GetComponent<engine::Image>()->color.a; };

  game.Run(1.1);  // the first rise has begun
  game.Run(1.9);  // nearly faded, well above where it began
  EXPECT_LT(alpha("animObject1"), 0.1f);
  EXPECT_GT(game.Local("animObject1").y, start1.y + 50);
  EXPECT_GT(game.Local("animObject2").y, start2.y + 60);
  game.Run(2.05);  // just after the second rise began: back near the start, opaque again
  EXPECT_LT(game.Local("animObject1").y, start1.y + 15);
  EXPECT_LT(game.Local("animObject2").y, start2.y + 15);
  EXPECT_GT(alpha("animObject1"), 0.9f);

  game.PressAndMove("cloudDraggable", game.Centre("sunTransform") - game.Centre("cloudDraggable"), 0.5);
  game.Release();
  EXPECT_EQ(game.Object("animObject1").transform()->localScale(), Vec3{});
  EXPECT_EQ(game.Object("sunTransform").transform()->localEulerAngles(), Vec3{});
  const Vec3 stopped = game.Local("animObject1");
  game.Run(5);  // no further rise: the idle sequence ended with the solution
  ExpectNear(game.Local("animObject1"), stopped, "no restart after the solution");
  EXPECT_EQ(game.Object("animObject1").transform()->localScale(), Vec3{});
}

TEST(Level2, TheSunTurnsOnceEveryEightSeconds) {
  LevelPlay game(2);
  ASSERT_TRUE(game.started());
  game.Run(2);
  const float quarter = game.Object("sunTransform").transform()->localEulerAngles().z;
  game.Run(4);
  const float threeQuarters = game.Object("sunTransform").transform()->localEulerAngles().z;
  EXPECT_NEAR(quarter, 90, 2);
  EXPECT_NEAR(threeQuarters, 270, 2);
}

TEST(Level3, TheCurtainRunsOnlyAlongItsRailAndGlidesOpenWhenLetGo) {
  LevelPlay game(3);
  ASSERT_TRUE(game.started());
  // Pulled far right and up, it stops at 200 on the rail and stays at the rail's height.
  game.PressAndMove("curtain", {500, 300});
  ExpectNear(game.Local("curtain"), {200, 0, 0}, "pulled right and up");
  // Back past its start, it stops at 0.
  for (int i = 1; i <= 10; ++i) {
    game.input().FingerMove(0, game.input().FingerPosition(0) + Vec2{-80, -40});
    game.Run(kFrame);
  }
  ExpectNear(game.Local("curtain"), {0, 0, 0}, "pushed left and down");
  game.Release();
  EXPECT_EQ(GameManager::gameState, GameState::Playing);
  game.Run(0.55);
  const Vec3 target = game.Object("rightCurtainTarget").transform()->position();
  const Vec3 curtain = game.Object("curtain").transform()->position();
  EXPECT_NEAR(curtain.x, target.x, 0.01f);
  EXPECT_NEAR(curtain.y, target.y, 0.01f);
}

TEST(Level4, TheStickerZoomsUpAboveTheBlueShirt) {
  LevelPlay game(4);
  ASSERT_TRUE(game.started());
  game.Tap("SaleSticker");
  game.Run(1.05);
  GameObject& ticket = game.Object("ticketObject");
  EXPECT_TRUE(ticket.activeSelf());
  ExpectNear(ticket.transform()->localPosition(), {150, 400, 0}, "zoomed sticker");
  ExpectNear(ticket.transform()->localScale(), {5, 5, 5}, "zoomed sticker's scale");
}

TEST(Level5, HerDateComesOutAndTurnsToFaceHer) {
  LevelPlay game(5);
  ASSERT_TRUE(game.started());
  game.Tap("handObject");
  game.Run(1.55);
  ExpectNear(game.Local("manObject"), {0, -250, 0}, "the man");
  const Vec3 scale = game.Object("manObject").transform()->localScale();
  EXPECT_NEAR(scale.x, -0.8f, 0.01f);  // mirrored: he faced left on his way out
  EXPECT_NEAR(scale.y, 0.8f, 0.01f);
  ExpectNear(game.Local("womanObject"), {213, -250, 0}, "the woman");
  EXPECT_EQ(GameManager::gameState, GameState::Playing);  // 2 s to the tick, 1 s more to the end
}

}  // namespace
