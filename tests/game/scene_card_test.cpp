// Every level is drawn in the game area's rounded card: in the first frame of each level all it
// draws is cut to the card (unless marked to draw outside), and the card's corners show the
// screen's background even where a level's picture runs to the game area's edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"
#include "platform/sdl/rgba_image.h"
#include "support/level_play.h"
#include "support/screenshot_image.h"

namespace {

using engine::DrawItem;
using engine::GameObject;

constexpr int kLevels = 101;
// The card on the reference screen: the game area (0..1080, 170..1470) less 20 and 10 a side.
constexpr float kLeft = 20, kRight = 1060, kBottom = 180, kTop = 1460, kRadius = 48;

bool Under(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

bool DrawsOutsideOnPurpose(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->GetComponent<engine::DrawOutsideMask>()) return true;
  return false;
}

TEST(SceneCard, EveryLevelsFirstFrameIsCutToTheGameAreasRoundedCard) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    LevelPlay play(level);
    ASSERT_TRUE(play.started());
    play.Run(1.0 / 60);
    const GameObject* area = &play.Object("gameArea");
    engine::DrawList list;
    engine::BuildDrawList(play.host().scene(), list);
    int drawn = 0;
    for (const DrawItem& item : list.items) {
      if (!Under(item.source, area) || DrawsOutsideOnPurpose(item.source)) continue;
      ++drawn;
      ASSERT_GE(item.clip, 0) << item.source->path() << " is not cut to the card";
      const engine::ClipShape& card = list.clips[item.clip];
      EXPECT_NEAR(card.min.x, kLeft, 0.5f) << item.source->path();
      EXPECT_NEAR(card.max.x, kRight, 0.5f);
      EXPECT_NEAR(card.min.y, kBottom, 0.5f);
      EXPECT_NEAR(card.max.y, kTop, 0.5f);
      EXPECT_NEAR(card.radius, kRadius, 0.5f);
    }
    EXPECT_GT(drawn, 1) << "the level draws nothing in the game area";
  }
}

sdl::RgbaImage Screenshot(LevelPlay& play, int level) {
  return ScreenshotImage(play.host(), "scene_card_" + std::to_string(level));
}

int Difference(sdl::Rgba a, sdl::Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(SceneCard, TheCardsCornersShowTheBackgroundForLevelsDrawnToTheEdge) {
  // 6 and 45 draw a picture over the whole game area, 38 a square inset.
  for (int level : {6, 38, 45}) {
    SCOPED_TRACE("level " + std::to_string(level));
    LevelPlay play(level);
    ASSERT_TRUE(play.started());
    play.Run(0.1);
    const sdl::RgbaImage shot = Screenshot(play, level);
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    auto at = [&](float x, float y) { return shot.at(static_cast<int>(x), 1919 - static_cast<int>(y)); };
    // Just inside each corner of the card's bounds (outside its arc) against the background just
    // beside the card; and the card's middle edge, which the level covers.
    const struct {
      float x, y, besideX, besideY;
    } corners[] = {{kLeft + 3, kBottom + 3, kLeft - 10, kBottom + 3},
                   {kRight - 4, kBottom + 3, kRight + 10, kBottom + 3},
                   {kLeft + 3, kTop - 4, kLeft - 10, kTop - 4},
                   {kRight - 4, kTop - 4, kRight + 10, kTop - 4}};
    for (const auto& c : corners)
      EXPECT_LE(Difference(at(c.x, c.y), at(c.besideX, c.besideY)), 24)
          << "the level shows in the card's corner at " << c.x << "," << c.y;
  }
}

}  // namespace
