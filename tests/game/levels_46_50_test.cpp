// Levels 46-50 played through the real game with their real templates, for what a scenario cannot
// see: the interface canvas's mode, and where the clock's hand and knob end up.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "interaction/draggable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/engine/widgets.h"
#include "support/scripted_play.h"

namespace {

class LevelsPlay : public ScriptedPlay {
 protected:
  engine::RenderMode CanvasMode() {
    engine::GameObject* canvas = runner.scene().FindWithTag("GameCanvas");
    EXPECT_NE(canvas, nullptr);
    return canvas ? canvas->GetComponent<engine::Canvas>()->renderMode : engine::RenderMode::ScreenSpaceCamera;
  }
};

TEST_F(LevelsPlay, Level46OverlayWhileTheLevelRunsCameraAgainWhenItEnds) {
  Play("start level 46\nwait 0.1\n");
  EXPECT_EQ(CanvasMode(), engine::RenderMode::ScreenSpaceOverlay);
  Play("hold securityCamera 0.2\ntap RightAnswer\nwait 0.5\n");
  EXPECT_EQ(CanvasMode(), engine::RenderMode::ScreenSpaceOverlay) << "switched back before the tick";
  Play("wait 1\n");
  EXPECT_EQ(CanvasMode(), engine::RenderMode::ScreenSpaceCamera);
}

// Leaving the level unsolved (a skip, the map) must not leave the interface in overlay mode for a
// level that never sets the mode itself: the level object goes away, nothing else changes.
TEST_F(LevelsPlay, Level46LeftUnsolvedPutsTheCanvasBackInCameraMode) {
  Play("start level 46\nwait 0.1\n");
  ASSERT_EQ(CanvasMode(), engine::RenderMode::ScreenSpaceOverlay);
  runner.scene().Destroy(lateral::GameManager::Instance->levelObj.get());
  Play("wait 0.2\n");
  EXPECT_EQ(CanvasMode(), engine::RenderMode::ScreenSpaceCamera);
}

TEST_F(LevelsPlay, Level50TheFirstReleaseSetsTheHandToNinetyAndLocksTheKnob) {
  Play("start level 50\ndrag targetDraggable by 120 160\n");
  engine::GameObject& hand = runner.RequireObject("targetArrow");
  engine::GameObject& knob = runner.RequireObject("targetDraggable");
  const engine::Vec3 pivot = hand.transform()->position();
  const engine::Vec3 at = knob.transform()->position();
  EXPECT_NEAR(at.x, pivot.x, 1e-4);
  EXPECT_NEAR(at.y, pivot.y, 1e-4);
  EXPECT_FALSE(knob.GetComponent<lateral::DraggableObject>()->isDraggable);
  EXPECT_FALSE(knob.GetComponent<engine::Image>()->raycastTarget);
  Play("wait 2.2\n");
  EXPECT_NEAR(hand.transform()->localEulerAngles().z, 90, 0.01);
}

}  // namespace
