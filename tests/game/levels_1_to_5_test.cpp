// Levels 1 to 5 with their real templates, where what matters is where things are and how they
// move, which the scenario scripts cannot see: the curtain's rail, the heat waves' cycle, the
// swinging scale, and where the zoomed sticker and the couple end up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/game_host.h"
#include "core/game_manager.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using lateral::GameManager;
using lateral::GameState;

constexpr double kFrame = 1.0 / 60;

class LevelGame {
 public:
  explicit LevelGame(int level) : host_(Options(), Hooks()) {
    engine::Debug::SetEcho(false);
    started_ = host_.Start(level);
  }
  ~LevelGame() { engine::Debug::SetEcho(true); }

  bool started() const { return started_; }
  void Run(double seconds) {
    for (int i = 0, n = std::max(1, static_cast<int>(std::lround(seconds / kFrame))); i < n; ++i) host_.Frame(kFrame);
  }
  GameObject& Find(const std::string& name) {
    GameObject* o = host_.levelRoot() ? host_.levelRoot()->Find(name) : nullptr;
    if (!o) throw std::runtime_error("no object '" + name + "' in the level");
    return *o;
  }
  Vec2 ScreenCentre(const std::string& name) {
    Vec2 c[4];
    engine::ScreenCorners(Find(name), c);
    return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  }
  Vec3 Local(const std::string& name) { return Find(name).transform()->localPosition(); }
  engine::Input& input() { return host_.scene().input(); }

  // A finger pressed on the object and moved by (dx, dy) over `seconds`, still held.
  void PressAndMove(const std::string& name, Vec2 by, double seconds = 0.3) {
    const Vec2 from = ScreenCentre(name);
    input().FingerDown(0, from);
    host_.Frame(kFrame);
    const int n = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 1; i <= n; ++i) {
      input().FingerMove(0, from + by * (static_cast<float>(i) / n));
      host_.Frame(kFrame);
    }
  }
  void Release() {
    input().FingerUp(0);
    host_.Frame(kFrame);
  }
  void Tap(const std::string& name) {
    input().FingerDown(0, ScreenCentre(name));
    host_.Frame(kFrame);
    Release();
  }

 private:
  static HostOptions Options() {
    HostOptions o;
    o.assetDir = LATERAL_ASSET_DIR;
    return o;
  }
  static GameHooks Hooks() {
    GameHooks h;
    InstallGameHooks(h);
    return h;
  }
  GameHost host_;
  bool started_ = false;
};

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.5f) << what;
  EXPECT_NEAR(got.y, want.y, 0.5f) << what;
  EXPECT_NEAR(got.z, want.z, 0.01f) << what;
}

TEST(Level1, TheScaleSwingsEvenlyBetweenBothSides) {
  LevelGame game(1);
  ASSERT_TRUE(game.started());
  auto tilt = [&] { return game.Find("armRootTransform").transform()->localEulerAngles().z; };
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
  LevelGame game(2);
  ASSERT_TRUE(game.started());
  const Vec3 start1 = game.Local("animObject1"), start2 = game.Local("animObject2");
  auto alpha = [&](const char* n) { return game.Find(n).GetComponent<engine::Image>()->color.a; };

  game.Run(1.1);  // the first rise has begun
  game.Run(1.9);  // nearly faded, well above where it began
  EXPECT_LT(alpha("animObject1"), 0.1f);
  EXPECT_GT(game.Local("animObject1").y, start1.y + 50);
  EXPECT_GT(game.Local("animObject2").y, start2.y + 60);
  game.Run(2.05);  // just after the second rise began: back near the start, opaque again
  EXPECT_LT(game.Local("animObject1").y, start1.y + 15);
  EXPECT_LT(game.Local("animObject2").y, start2.y + 15);
  EXPECT_GT(alpha("animObject1"), 0.9f);

  game.PressAndMove("cloudDraggable", game.ScreenCentre("sunTransform") - game.ScreenCentre("cloudDraggable"), 0.5);
  game.Release();
  EXPECT_EQ(game.Find("animObject1").transform()->localScale(), Vec3{});
  EXPECT_EQ(game.Find("sunTransform").transform()->localEulerAngles(), Vec3{});
  const Vec3 stopped = game.Local("animObject1");
  game.Run(5);  // no further rise: the idle sequence ended with the solution
  ExpectNear(game.Local("animObject1"), stopped, "no restart after the solution");
  EXPECT_EQ(game.Find("animObject1").transform()->localScale(), Vec3{});
}

TEST(Level2, TheSunTurnsOnceEveryEightSeconds) {
  LevelGame game(2);
  ASSERT_TRUE(game.started());
  game.Run(2);
  const float quarter = game.Find("sunTransform").transform()->localEulerAngles().z;
  game.Run(4);
  const float threeQuarters = game.Find("sunTransform").transform()->localEulerAngles().z;
  EXPECT_NEAR(quarter, 90, 2);
  EXPECT_NEAR(threeQuarters, 270, 2);
}

TEST(Level3, TheCurtainRunsOnlyAlongItsRailAndGlidesOpenWhenLetGo) {
  LevelGame game(3);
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
  const Vec3 target = game.Find("rightCurtainTarget").transform()->position();
  const Vec3 curtain = game.Find("curtain").transform()->position();
  EXPECT_NEAR(curtain.x, target.x, 0.01f);
  EXPECT_NEAR(curtain.y, target.y, 0.01f);
}

TEST(Level4, TheStickerZoomsUpAboveTheBlueShirt) {
  LevelGame game(4);
  ASSERT_TRUE(game.started());
  game.Tap("SaleSticker");
  game.Run(1.05);
  GameObject& ticket = game.Find("ticketObject");
  EXPECT_TRUE(ticket.activeSelf());
  ExpectNear(ticket.transform()->localPosition(), {150, 400, 0}, "zoomed sticker");
  ExpectNear(ticket.transform()->localScale(), {5, 5, 5}, "zoomed sticker's scale");
}

TEST(Level5, HerDateComesOutAndTurnsToFaceHer) {
  LevelGame game(5);
  ASSERT_TRUE(game.started());
  game.Tap("handObject");
  game.Run(1.55);
  ExpectNear(game.Local("manObject"), {0, -250, 0}, "the man");
  const Vec3 scale = game.Find("manObject").transform()->localScale();
  EXPECT_NEAR(scale.x, -0.8f, 0.01f);  // mirrored: he faced left on his way out
  EXPECT_NEAR(scale.y, 0.8f, 0.01f);
  ExpectNear(game.Local("womanObject"), {213, -250, 0}, "the woman");
  EXPECT_EQ(GameManager::gameState, GameState::Playing);  // 2 s to the tick, 1 s more to the end
}

}  // namespace
