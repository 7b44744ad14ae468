// What a window prepares before it shows (GameHost::UpcomingScreen, GameHost::ClosedPanels) must
// be what then shows: the same pictures and labels, with the same words, at the same places.
// Otherwise the first frame of a level or of a panel rasterises after all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "support/scripted_play.h"

namespace {

using engine::DrawItem;
using engine::DrawList;

bool SameRectangle(const DrawItem& a, const DrawItem& b) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(a.corners[i].x - b.corners[i].x) > 0.5f || std::fabs(a.corners[i].y - b.corners[i].y) > 0.5f)
      return false;
  return true;
}

// The same size and turn (what the painter's textures depend on), wherever it is.
bool SameShape(const DrawItem& a, const DrawItem& b) {
  for (int i = 1; i < 4; ++i) {
    const engine::Vec2 da = a.corners[i] - a.corners[0], db = b.corners[i] - b.corners[0];
    if (std::fabs(da.x - db.x) > 0.5f || std::fabs(da.y - db.y) > 0.5f) return false;
  }
  return true;
}

// The prepared item showing what `shown` shows (at the same place, or anywhere and from any
// object: a copy made as the panel opens finds the texture of its picture), or null.
const DrawItem* Prepared(const DrawList& prepared, const DrawItem& shown, bool samePlace = true) {
  for (const DrawItem& item : prepared.items)
    if ((item.source == shown.source || !samePlace) && item.kind == shown.kind && item.picture == shown.picture &&
        item.text == shown.text && std::fabs(item.fontSize - shown.fontSize) < 0.01f &&
        (samePlace ? SameRectangle(item, shown) : SameShape(item, shown)))
      return &item;
  return nullptr;
}

bool Under(const engine::GameObject* object, const engine::GameObject& root) {
  for (const engine::GameObject* o = object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

class PreparedScreens : public ScriptedPlay {};

TEST_F(PreparedScreens, TheNextLevelIsPreparedWithTheWordsItsStartPutsOnTheScreen) {
  Play("start level 1\ntap RightAnswer\nexpect active panelFinish within 3\n");
  const DrawList* next = host.UpcomingScreen();
  ASSERT_NE(next, nullptr);
  const DrawList upcoming = *next;
  Play("wait 1.6\ntap buttonNext\nexpect level 2\n");

  DrawList shown;
  engine::BuildDrawList(host.scene(), shown);
  // The level number and the question are written when the level starts: prepared with the
  // words they show, at the places they show them.
  for (const char* label : {"textLevelCounter", "levelQuestionText"}) {
    const engine::GameObject& object = Object(label);
    int found = 0;
    for (const DrawItem& item : shown.items) {
      if (item.source != &object) continue;
      ++found;
      EXPECT_NE(Prepared(upcoming, item), nullptr) << label << " \"" << item.text << "\" was not prepared";
    }
    EXPECT_EQ(found, 1) << label;
  }
  bool question = false;
  for (const DrawItem& item : upcoming.items) question = question || item.text == "It's way too hot! Cool the kid down.";
  EXPECT_TRUE(question) << "level 2's question is not in the prepared screen";
}

TEST_F(PreparedScreens, EveryPanelIsPreparedAsItShowsOnceOpen) {
  Play("start\n");
  const DrawList* closed = host.ClosedPanels();
  ASSERT_NE(closed, nullptr);
  const DrawList panels = *closed;
  struct Opening {
    const char* panel;
    const char* open;
    const char* close;
  };
  for (const Opening& o : {Opening{"panelHint", "tap buttonHint\n", "tap buttonCloseHint\n"},
                           Opening{"panelSettings", "tap buttonSettings\n", "tap buttonCloseSettings\n"},
                           Opening{"panelMap", "tap buttonMap\n", "tap buttonCloseMap\n"}}) {
    Play(std::string(o.open) + "wait 0.6\n");
    const engine::GameObject& panel = Object(o.panel);
    DrawList shown;
    engine::BuildDrawList(host.scene(), shown);
    int items = 0;
    for (const DrawItem& item : shown.items) {
      if (!Under(item.source, panel)) continue;
      ++items;
      // Parts a panel shows or moves as it opens (the map's locks and the ring on the level
      // played) are prepared too, at their size.
      EXPECT_NE(Prepared(panels, item, /*samePlace=*/false), nullptr)
          << o.panel << ": " << item.source->name() << " (" << item.picture << item.text << ") was not prepared";
    }
    EXPECT_GT(items, 3) << o.panel;
    Play(std::string(o.close) + "wait 0.6\n");
  }
}

}  // namespace
