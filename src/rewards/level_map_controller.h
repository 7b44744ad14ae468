// The level map: every level as a numbered box, eight to a page, paged left and right. Reached
// levels are coloured and tappable (each box calls GameManager.OpenLevelFromMap in the scene);
// later ones are locked. The map always opens at the page of the level being played.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Registry;
}

namespace lateral {

class LevelMapController : public engine::Component {
 public:
  static constexpr int kBoxesPerPage = 8;

  // Configured in the scene.
  std::vector<engine::ObjectRef> levelPages;       // page p holds levels 8p+1 .. 8p+8
  std::vector<engine::ObjectRef> levelBoxButtons;  // box i is level i+1; its first child is the number label
  engine::Color activeButtonColor = engine::Color::White();
  engine::Color inactiveButtonColor{0.6f, 0.6f, 0.6f, 1};
  // Looks (optional): a copy of lockMark sits on every box not reached yet, currentLevelMark moves
  // onto the box of the level being played, and a paging arrow with no page beyond it fades.
  engine::ObjectRef lockMark;
  engine::ObjectRef currentLevelMark;
  engine::ObjectRef leftArrow;
  engine::ObjectRef rightArrow;

  // Run time: the page shown, counted from 0.
  int activeLevelCounter = 0;

  void OnEnable() override;  // the panel opened: LayOutCurrentPage
  // The page of the level being played, its boxes coloured and locked, as the map opens: also
  // done while it is closed, so that a window can prepare the pictures of its first opening.
  void LayOutCurrentPage();

  void RightButton();
  void LeftButton();

 private:
  void ShowActivePage();
  void ColourBoxes(int lastActiveLevel);
  void MarkBoxes(int lastActiveLevel, int currentLevel);
  void FadeArrows();
};

// The page (from 0) that holds a level: levels 1-8 are page 0, 9-16 page 1, 97-104 page 12.
int MapPageOfLevel(int level);

void RegisterLevelMapController(engine::Registry& r);

}  // namespace lateral
