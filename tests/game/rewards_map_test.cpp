// The level map in the real scene: the page of a level, the scene's 101 boxes on 13 pages and
// their bindings, the colours of reached and locked boxes, paging, and replaying a level.
//
// Sections: pages / the scene / colours / paging / replaying
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "game/spine_harness.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "rewards/level_map_controller.h"

namespace {

using engine::GameObject;
using lateral::LevelMapController;
using lateral::MapPageOfLevel;
using spine_test::SpineGame;

// With eight boxes a page, twelve full pages hold 96 levels and the thirteenth holds the last
// five, 97 to 101.
constexpr int kLevels = 101;
constexpr int kPages = 13;

// The game with the map opened while `current` is played and `reached` is the highest level.
struct MapGame {
  SpineGame game;
  LevelMapController* map = nullptr;

  // The game starts on the highest level reached, so OpenLevelFromMap is needed only when
  // `current` is another one. The level is changed before the map opens, because opening is what
  // picks the page and places the locks and the ring.
  MapGame(int reached, int current) {
    game.Preset("LevelCounter", reached);
    game.Preset("Vibration", 1);
    game.Start();
    if (current != reached) game.gm().OpenLevelFromMap(current);
    game.Frames(1);
    map = game.Find("panelMap")->GetComponent<LevelMapController>();
    Open();
  }
  void Open() {
    game.gm().OpenTargetPanel(game.Find("panelMap"));
    // Gives the panel time to finish opening before a test taps on it.
    game.Run(0.4);
  }
  // The one page shown, or -1 when none or several are.
  int ShownPage() {
    // Two visible pages give -1 just as none does, so comparing with a page number also catches an
    // old page left on after turning.
    int shown = -1;
    for (int p = 0; p < kPages; ++p)
      if (map->levelPages[p]->activeSelf()) {
        if (shown != -1) return -1;
        shown = p;
      }
    return shown;
  }
  // Levels count from 1 and the vector from 0. The index is not checked, so `level` must be
  // between 1 and kLevels.
  GameObject* Box(int level) { return map->levelBoxButtons[level - 1].get(); }
  // Counts the calls recorded so far, so a test compares the number before and after a tap.
  int Count(const std::string& operation) {
    const auto& called = lateral::SFXMenager::calledOperations();
    return static_cast<int>(std::count(called.begin(), called.end(), operation));
  }
  int SoftHaptics() {
    const auto& played = game.host().services().haptics->played();
    return static_cast<int>(std::count(played.begin(), played.end(), engine::HapticType::SoftImpact));
  }
};

// --- pages -------------------------------------------------------------------------------------

TEST(MapPages, EachLevelIsOnThePageOfItsEightBoxes) {
  struct Case {
    int level, page;
  };
  // The cases sit on the page borders. The page is (level - 1) / 8: level 8 gives 7 / 8 = 0, level
  // 9 gives 1, 96 gives 95 / 8 = 11 and 97 gives 12.
  for (const Case& c : {Case{1, 0}, Case{7, 0}, Case{8, 0}, Case{9, 1}, Case{16, 1}, Case{17, 2}, Case{96, 11},
                        Case{97, 12}, Case{101, 12}})
    EXPECT_EQ(MapPageOfLevel(c.level), c.page) << c.level;
}

TEST(MapPages, TheMapOpensAtThePageOfTheLevelBeingPlayed) {
  struct Case {
    int reached, current, page;
  };
  // The page follows the level played and not the highest one. With 40 reached and 3 played the
  // map opens at page 0, although level 40 is on page 4.
  for (const Case& c : {Case{1, 1, 0}, Case{8, 8, 0}, Case{9, 9, 1}, Case{101, 96, 11}, Case{101, 97, 12},
                        Case{40, 3, 0}}) {
    SCOPED_TRACE(std::to_string(c.reached) + "/" + std::to_string(c.current));
    MapGame m(c.reached, c.current);
    EXPECT_EQ(m.map->activeLevelCounter, c.page);
    EXPECT_EQ(m.ShownPage(), c.page);
  }
}

// --- the scene ---------------------------------------------------------------------------------

TEST(MapScene, EveryLevelHasANumberedBoxOnItsPageThatClosesTheMapAndLoadsIt) {
  // Walks all the boxes of the scene, whichever page is shown. The ASSERT lines stop the test
  // before a missing box, label or button would be dereferenced.
  MapGame m(1, 1);
  ASSERT_EQ(m.map->levelPages.size(), static_cast<size_t>(kPages));
  ASSERT_EQ(m.map->levelBoxButtons.size(), static_cast<size_t>(kLevels));
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    GameObject* box = m.Box(level);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), m.map->levelPages[MapPageOfLevel(level)].get());
    ASSERT_GE(box->childCount(), 1);
    const engine::Text* label = box->GetChild(0)->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, std::to_string(level));
    const engine::Button* button = box->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The two callbacks are checked by position: the map closes first, then the level loads. A
    // third entry or a swapped pair fails.
    ASSERT_EQ(button->onClick.entries.size(), 2u);
    const engine::CallbackEntry& close = button->onClick.entries[0];
    const engine::CallbackEntry& open = button->onClick.entries[1];
    EXPECT_EQ(close.op->name, "CloseTargetPanel");
    EXPECT_EQ(close.argument.object.get(), m.game.Find("panelMap"));
    EXPECT_EQ(open.op->name, "OpenLevelFromMap");
    EXPECT_EQ(open.argument.i, level);
  }
}

// --- colours -----------------------------------------------------------------------------------

TEST(MapColours, ReachedBoxesAreActiveAndTheRestLocked) {
  // One box open, some open with 17 as the first box of the third page, and all open with nothing
  // locked.
  for (int reached : {1, 17, 101}) {
    SCOPED_TRACE(reached);
    MapGame m(reached, reached);
    for (int level = 1; level <= kLevels; ++level) {
      SCOPED_TRACE(level);
      GameObject* box = m.Box(level);
      const bool open = level <= reached;
      EXPECT_EQ(box->GetComponent<engine::Button>()->interactable, open);
      // A locked box keeps a white image and an inactive label. Its faded look comes from the
      // button's disabledColor, which a later test compares with normalColor.
      EXPECT_EQ(box->GetComponent<engine::Image>()->color, open ? m.map->activeButtonColor : engine::Color::White());
      EXPECT_EQ(box->GetChild(0)->GetComponent<engine::Text>()->color,
                open ? m.map->activeButtonColor : m.map->inactiveButtonColor);
    }
  }
}

TEST(MapColours, LocksSitOnLevelsNotReachedAndTheRingOnTheLevelBeingPlayed) {
  // 17 reached, 5 replayed: the ring on 5, locks on 18 and later only; reopened after reaching
  // more, the locks follow.
  MapGame m(17, 5);
  auto locked = [&](int level) {
    // activeSelf is the right question here: only one page is shown, so a lock on another page is
    // not active in the hierarchy even when it is set. A box without a LockMark counts as not
    // locked.
    GameObject* lock = m.Box(level)->Find("LockMark");
    return lock && lock->activeSelf();
  };
  for (int level = 1; level <= kLevels; ++level) EXPECT_EQ(locked(level), level > 17) << level;
  GameObject* ring = m.game.Find("currentLevelMark");
  // There is a single ring, moved under the box of the level played. The same pointer is checked
  // again after reopening, when it must sit on box 19.
  EXPECT_EQ(ring->parent(), m.Box(5));
  EXPECT_TRUE(ring->activeInHierarchy());
  m.game.gm().CloseTargetPanel(m.game.Find("panelMap"));
  m.game.Run(0.4);
  // Raises the highest level directly, without playing up to it. The level played then becomes 19,
  // so that the locks (from 21 on) and the ring (on 19) have to follow two different numbers.
  m.game.gm().LastActiveLevel = 20;
  m.game.gm().OpenLevelFromMap(19);
  m.game.Frames(1);
  m.Open();
  EXPECT_FALSE(locked(18));
  EXPECT_FALSE(locked(20));
  EXPECT_TRUE(locked(21));
  EXPECT_EQ(ring->parent(), m.Box(19));
}

// The colour test above compares boxes with the map's own two colours and would pass if they were
// equal. This one makes sure that a player can see the difference, with box 2 as the first locked
// one.
TEST(MapColours, TheLockedLookDiffersFromTheReachedOne) {
  MapGame m(1, 1);
  EXPECT_NE(m.map->activeButtonColor, m.map->inactiveButtonColor);
  const engine::Button* locked = m.Box(2)->GetComponent<engine::Button>();
  EXPECT_NE(locked->disabledColor, locked->normalColor);
}

// --- paging ------------------------------------------------------------------------------------

TEST(MapPaging, PagingStopsAtBothEndsButAlwaysPopsAndBuzzes) {
  MapGame m(101, 1);
  struct Step {
    bool right;
    int page;
  };
  // The first and the last two taps go left: the first and last find no page before 0 and must
  // stay there, yet they still pop and buzz once each.
  const Step steps[] = {{false, 0}, {true, 1}, {true, 2}, {false, 1}, {false, 0}, {false, 0}};
  for (const Step& s : steps) {
    const int pops = m.Count("PlayButtonPopSound"), buzz = m.SoftHaptics();
    m.game.Tap(s.right ? "buttonMapRight" : "buttonMapLeft");
    EXPECT_EQ(m.map->activeLevelCounter, s.page);
    EXPECT_EQ(m.ShownPage(), s.page);
    EXPECT_EQ(m.Count("PlayButtonPopSound"), pops + 1);
    EXPECT_EQ(m.SoftHaptics(), buzz + 1);
  }
  // Fifteen calls from page 0, where twelve reach the last page, so the last three push against
  // the end.
  for (int p = 0; p < kPages + 2; ++p) m.map->RightButton();
  EXPECT_EQ(m.map->activeLevelCounter, kPages - 1);
  EXPECT_EQ(m.ShownPage(), kPages - 1);
}

TEST(MapPaging, AnArrowWithNoPageBeyondItLooksFaded) {
  MapGame m(101, 1);
  // Faded means an alpha below 1; the exact value is left open.
  auto alpha = [&](const char* arrow) { return m.game.Find(arrow)->GetComponent<engine::CanvasGroup>()->alpha; };
  const struct {
    int page;
    bool leftFaded, rightFaded;
  } cases[] = {{0, true, false}, {6, false, false}, {kPages - 1, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    while (m.map->activeLevelCounter < c.page) m.map->RightButton();
    while (m.map->activeLevelCounter > c.page) m.map->LeftButton();
    EXPECT_EQ(alpha("buttonMapLeft") < 1, c.leftFaded);
    EXPECT_EQ(alpha("buttonMapRight") < 1, c.rightFaded);
  }
}

// --- replaying ---------------------------------------------------------------------------------

TEST(MapReplay, TappingAReachedBoxReplaysItsLevelAndTheMapReopensAtItsPage) {
  // Level 17 is on page 2, so two taps to the left bring up page 0 with box 3 on it.
  MapGame m(17, 17);
  m.game.Tap("buttonMapLeft");
  m.game.Tap("buttonMapLeft");
  ASSERT_EQ(m.ShownPage(), 0);
  m.game.Tap("LevelBox3");
  EXPECT_EQ(m.game.gm().CurrentActiveLevel, 3);
  // Replaying changes only the level played. The highest level, in memory and in the store, stays
  // at 17, or the player would lose the levels above 3.
  EXPECT_EQ(m.game.gm().LastActiveLevel, 17);
  EXPECT_EQ(m.game.store().GetInt("LevelCounter"), 17);
  m.game.Run(0.35);
  EXPECT_FALSE(m.game.Active("panelMap"));
  m.Open();
  EXPECT_EQ(m.ShownPage(), 0);
  // The locks still follow the 17 reached, although the map reopened at the page of level 3.
  EXPECT_TRUE(m.Box(17)->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(m.Box(18)->GetComponent<engine::Button>()->interactable);
}

// Box 6 is the first locked one and is on the page shown. The map is still open after 0.35 s, the
// time in which a tap on a reached box closes it.
TEST(MapReplay, ALockedBoxDoesNothing) {
  MapGame m(5, 5);
  m.game.Tap("LevelBox6");
  EXPECT_EQ(m.game.gm().CurrentActiveLevel, 5);
  m.game.Run(0.35);
  EXPECT_TRUE(m.game.Active("panelMap"));
}

}  // namespace
