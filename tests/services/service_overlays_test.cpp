// The video stand-in's overlay and the fallback dialog, as real objects in a scene, driven by
// taps on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/dialog_overlay.h"
#include "platform/services/stand_in_ads.h"
#include "support/test_scene.h"

using namespace engine;

namespace {

const std::string kUnit = "64d60545c929c0a8";

// The game button lies beneath the overlays and counts every tap that gets through to it, so
// gameClicks tells whether an overlay really holds touches back.
class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A game button in the middle of the screen, under whatever the services show.
    GameObject* canvas = scene().CreateObject("GameCanvas");
    canvas->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    GameObject* b = scene().CreateObject("gameButton", canvas);
    b->transform()->SetSize({1080, 1920});
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick.AddListener([this] { ++gameClicks; });
    scene().AwakeTree(canvas);
    ts.Frame();
  }
  Scene& scene() { return *ts.scene; }
  // Press and release each get a frame of their own, so the scene sees the finger down before it
  // sees it lifted.
  void Tap(Vec2 screen) {
    scene().input().FingerDown(0, screen);
    ts.Frame();
    scene().input().FingerUp(0);
    ts.Frame();
  }
  testing_support::TestScene ts;
  int gameClicks = 0;
};

// Poll is given the time, so the whole video runs without waiting: set up by 0.2, loaded by 0.7,
// showing at 1.0 and closable at 6.0. The times must keep rising, and loading must be finished
// before the show.
TEST_F(OverlayTest, TheVideoCoversTheGameCountsDownAndClosesWithItsButton) {
  services::SceneAdOverlay overlay(scene());
  services::StandInAds ads(&overlay);
  std::vector<std::string> events;
  RewardedVideoEvents e;
  e.clicked = [&](const std::string&) { events.push_back("clicked"); };
  e.rewardReceived = [&](const std::string&) { events.push_back("reward"); };
  e.dismissed = [&](const std::string&) { events.push_back("dismissed"); };
  ads.SetRewardedEvents(e);
  ads.Initialize(nullptr);
  ads.Poll(0);
  ads.Poll(0.2);
  ads.LoadRewardedAd(kUnit);
  ads.Poll(0.7);
  ads.ShowRewardedAd(kUnit);
  ads.Poll(1.0);
  ts.Frame();

  ASSERT_NE(overlay.root(), nullptr);
  GameObject* close = overlay.root()->Find("buttonCloseVideo");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->activeSelf());
  ads.Poll(2.5);
  // At most 3.5 s remain from this poll to the one at 6.0 that finds the close button shown, so
  // the 4 is a part of a second rounded up.
  EXPECT_EQ(overlay.root()->Find("AdOverlayCountdown")->GetComponent<Text>()->text, "Reward in 4 s");

  Tap({540, 960});  // on the video, over the game's button
  ads.Poll(2.6);
  EXPECT_EQ(gameClicks, 0) << "the video catches every touch";
  // A tap on the video counts as a click on it and nothing more: it neither closes the video nor
  // earns the reward.
  EXPECT_EQ(events, (std::vector<std::string>{"clicked"}));

  ads.Poll(6.0);
  ts.Frame();
  // This asks more than activeSelf above: the button's parents must be active too, or it could not
  // be tapped.
  EXPECT_TRUE(close->activeInHierarchy());
  Vec2 corners[4];
  ScreenCorners(*close, corners);
  // Corners 0 and 2 are diagonally opposite, so half their sum is the middle of the button
  // wherever the layout puts it.
  Tap((corners[0] + corners[2]) * 0.5f);
  ads.Poll(6.5);
  // The comparison fixes the order as well: the reward comes before the dismissal, and each event
  // comes once.
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "reward", "dismissed"}));
  EXPECT_FALSE(overlay.visible());

  // This is the same point that was tapped during the video. The click now proves that the earlier
  // zero came from the overlay and not from a tap that missed the button.
  Tap({540, 960});
  EXPECT_EQ(gameClicks, 1) << "with the video gone the game gets its touches back";
}

TEST_F(OverlayTest, TheFallbackDialogAnswersWithTheButtonPressedOrMinusOneOutside) {
  services::SceneDialog dialog(scene());
  std::vector<int> answers;
  // The names count from 0 and the answer is the same index, so DialogButton1 is "Later" and
  // answers 1. The fourth label would be DialogButton3, which must not be built.
  const std::vector<std::string> buttons = {"Rate Now", "Later", "No, Thanks", "A fourth"};
  dialog.Show("Rate This App", "Please take a moment to rate this App", buttons,
              [&](int choice) { answers.push_back(choice); });
  ts.Frame();
  ASSERT_TRUE(dialog.visible());
  EXPECT_NE(dialog.root()->Find("DialogButton2"), nullptr);
  EXPECT_EQ(dialog.root()->Find("DialogButton3"), nullptr) << "three buttons at most";

  GameObject* later = dialog.root()->Find("DialogButton1");
  Vec2 corners[4];
  ScreenCorners(*later, corners);
  Tap((corners[0] + corners[2]) * 0.5f);
  EXPECT_EQ(answers, (std::vector<int>{1}));
  EXPECT_FALSE(dialog.visible());

  // The same dialog object is shown again after its first answer, so closing has to leave it
  // reusable.
  dialog.Show("Rate This App", "Please take a moment to rate this App", buttons,
              [&](int choice) { answers.push_back(choice); });
  ts.Frame();
  Tap({40, 40});  // outside the panel
  EXPECT_EQ(answers, (std::vector<int>{1, -1}));
  EXPECT_EQ(gameClicks, 0);
}

}  // namespace
