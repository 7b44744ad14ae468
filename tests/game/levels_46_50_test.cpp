// Levels 46-50 played through the real game with their real templates, for what a scenario cannot
// see: the interface canvas's mode, and where the clock's hand and knob end up.
#include <gtest/gtest.h>

#include <sstream>

#include "app/game_host.h"
#include "app/scenario_runner.h"

#include "core/game_manager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/engine/widgets.h"
#include "spine_harness.h"

namespace {

using spine_test::SpineGame;

engine::RenderMode CanvasMode(SpineGame& game) {
  engine::GameObject* canvas = game.host().scene().FindWithTag("GameCanvas");
  EXPECT_NE(canvas, nullptr);
  return canvas ? canvas->GetComponent<engine::Canvas>()->renderMode : engine::RenderMode::ScreenSpaceCamera;
}

TEST(Level46Canvas, OverlayWhileTheLevelRunsCameraAgainWhenItEnds) {
  SpineGame game;
  game.Start(46);
  EXPECT_EQ(CanvasMode(game), engine::RenderMode::ScreenSpaceOverlay);
  game.Tap("securityCamera");
  game.Tap("RightAnswer");
  game.Run(0.5);
  EXPECT_EQ(CanvasMode(game), engine::RenderMode::ScreenSpaceOverlay) << "switched back before the tick";
  game.Run(1.0);
  EXPECT_EQ(CanvasMode(game), engine::RenderMode::ScreenSpaceCamera);
}

// Leaving the level without solving it (here: moving straight on to the next one) must not leave the interface
// in overlay mode for a level that never sets the mode itself.
TEST(Level46Canvas, LeavingUnsolvedPutsTheCanvasBackInCameraMode) {
  SpineGame game;
  game.Start(46);
  ASSERT_EQ(CanvasMode(game), engine::RenderMode::ScreenSpaceOverlay);
  game.gm().NextLevel();
  game.Run(0.2);
  EXPECT_EQ(CanvasMode(game), engine::RenderMode::ScreenSpaceCamera);
}

HostOptions Options() {
  HostOptions o;
  o.headless = true;
  o.assetDir = LATERAL_ASSET_DIR;
  return o;
}

GameHooks Hooks() {
  GameHooks hooks;
  InstallGameHooks(hooks);
  return hooks;
}

TEST(Level50Clock, TheFirstReleaseSetsTheHandToNinetyAndLocksTheKnob) {
  engine::Debug::SetEcho(false);
  GameHost host{Options(), Hooks()};
  std::ostringstream out;
  ScenarioRunner runner{host, out};
  ASSERT_EQ(runner.RunText("start level 50\ndrag targetDraggable by 120 160\n", "play.scenario", LATERAL_TEST_DIR), 0)
      << out.str();
  engine::GameObject& hand = runner.RequireObject("targetArrow");
  engine::GameObject& knob = runner.RequireObject("targetDraggable");
  const engine::Vec3 pivot = hand.transform()->position();
  const engine::Vec3 at = knob.transform()->position();
  EXPECT_NEAR(at.x, pivot.x, 1e-4);
  EXPECT_NEAR(at.y, pivot.y, 1e-4);
  EXPECT_FALSE(knob.GetComponent<lateral::DraggableObject>()->isDraggable);
  EXPECT_FALSE(knob.GetComponent<engine::Image>()->raycastTarget);
  ASSERT_EQ(runner.RunText("wait 2.2\n", "play.scenario", LATERAL_TEST_DIR), 0) << out.str();
  EXPECT_NEAR(hand.transform()->localEulerAngles().z, 90, 0.01);
  engine::Debug::SetEcho(true);
}

}  // namespace
