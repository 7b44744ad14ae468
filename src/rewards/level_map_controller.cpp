/*
 * Draws the level map from two GameManager numbers: CurrentActiveLevel picks the page and the box
 * that carries the marker, LastActiveLevel decides which boxes count as reached. Opening the map
 * lays out the boxes of all pages at once, so paging only moves activeLevelCounter, switches the
 * visible page and refreshes the arrows. A missing GameManager counts as level 1, and empty
 * references are skipped.
 */
#include "rewards/level_map_controller.h"

#include <utility>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/device/feedback.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

// Level 8 gives 1 - 1 = 0 and level 9 gives 1 - 0 = 1. Level 0 gives 0 - 1 = -1, which matches no
// page.
int MapPageOfLevel(int level) {
  // Written as the page of a level's box: a multiple of 8 is the last box of the page before.
  return level / LevelMapController::kBoxesPerPage - (level % LevelMapController::kBoxesPerPage == 0 ? 1 : 0);
}

void LevelMapController::OnEnable() { LayOutCurrentPage(); }

void LevelMapController::LayOutCurrentPage() {
  const GameManager* game = GameManager::Instance;
  // Set before ShowActivePage, which reads it both to pick the page and to fade the arrows.
  activeLevelCounter = MapPageOfLevel(game ? game->CurrentActiveLevel : 1);
  ShowActivePage();
  ColourBoxes(game ? game->LastActiveLevel : 1);
  MarkBoxes(game ? game->LastActiveLevel : 1, game ? game->CurrentActiveLevel : 1);
}

void LevelMapController::ShowActivePage() {
  // A page index without a page (no level loaded yet) leaves every page hidden until paging.
  for (size_t i = 0; i < levelPages.size(); ++i)
    if (GameObject* page = levelPages[i].get()) page->SetActive(static_cast<int>(i) == activeLevelCounter);
  FadeArrows();
}

void LevelMapController::FadeArrows() {
  constexpr float kFaded = 0.4f;
  const bool canLeft = activeLevelCounter > 0;
  // The size is cast before the subtraction, so an empty list gives -1 instead of wrapping around.
  // At page -1 the right arrow stays lit as long as there is a page 0 to go to.
  const bool canRight = activeLevelCounter < static_cast<int>(levelPages.size()) - 1;
  for (auto [arrow, shown] : {std::pair{leftArrow.get(), canLeft}, std::pair{rightArrow.get(), canRight}}) {
    if (!arrow) continue;
    if (auto* group = arrow->GetComponent<engine::CanvasGroup>()) group->alpha = shown ? 1 : kFaded;
  }
}

// Lock copies are made only for boxes that need one and are found again by name, so repeated
// layouts reuse them instead of stacking new ones.
void LevelMapController::MarkBoxes(int lastActiveLevel, int currentLevel) {
  constexpr const char* kLockName = "LockMark";
  GameObject* lock = lockMark.get();
  for (size_t i = 0; i < levelBoxButtons.size(); ++i) {
    GameObject* box = levelBoxButtons[i].get();
    if (!box || !lock) continue;
    const bool reached = static_cast<int>(i) < lastActiveLevel;
    GameObject* mark = box->Find(kLockName);
    if (!mark && !reached) {
      mark = scene().Instantiate(lock, box);
      if (mark) mark->SetName(kLockName);
    }
    // A copy is hidden, not destroyed, when its level is reached.
    if (mark) mark->SetActive(!reached);
  }
  GameObject* marker = currentLevelMark.get();
  const int current = currentLevel - 1;
  if (!marker) return;
  GameObject* box = current >= 0 && current < static_cast<int>(levelBoxButtons.size()) ? levelBoxButtons[current].get() : nullptr;
  // A level without a box hides the marker instead of leaving it on the previous box.
  marker->SetActive(box != nullptr);
  if (box) {
    marker->SetParent(box, false);
    // Placed last so that the number label stays the first child, which ColourBoxes reads with
    // GetChild(0).
    marker->SetAsLastSibling();
  }
}

void LevelMapController::ColourBoxes(int lastActiveLevel) {
  for (size_t i = 0; i < levelBoxButtons.size(); ++i) {
    GameObject* box = levelBoxButtons[i].get();
    if (!box) continue;
    // Index 0 is level 1, so a lastActiveLevel of 5 reaches indexes 0 to 4, levels 1 to 5.
    const bool reached = static_cast<int>(i) < lastActiveLevel;
    if (auto* button = box->GetComponent<engine::Button>()) button->interactable = reached;
    if (auto* image = box->GetComponent<engine::Image>())
      image->color = reached ? activeButtonColor : engine::Color::White();
    if (GameObject* label = box->GetChild(0))
      if (auto* text = label->GetComponent<engine::Text>()) text->color = reached ? activeButtonColor : inactiveButtonColor;
  }
}

void LevelMapController::RightButton() {
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
  // At the last page only the paging is skipped; the sound and the haptic still play.
  if (activeLevelCounter < static_cast<int>(levelPages.size()) - 1) {
    ++activeLevelCounter;
    ShowActivePage();
  }
  PlayHaptic(engine::HapticType::SoftImpact);
}

void LevelMapController::LeftButton() {
  if (SFXMenager::instance) SFXMenager::instance->PlayButtonPopSound();
  if (activeLevelCounter > 0) {
    --activeLevelCounter;
    ShowActivePage();
  }
  PlayHaptic(engine::HapticType::SoftImpact);
}

void RegisterLevelMapController(engine::Registry& r) {
  // activeLevelCounter is registered too, but OnEnable overwrites any value it was given.
  r.Class<LevelMapController>("LevelMapController")
      .Field("levelPages", &LevelMapController::levelPages)
      .Field("levelBoxButtons", &LevelMapController::levelBoxButtons)
      .Field("activeLevelCounter", &LevelMapController::activeLevelCounter)
      .Field("activeButtonColor", &LevelMapController::activeButtonColor)
      .Field("inactiveButtonColor", &LevelMapController::inactiveButtonColor)
      .Field("lockMark", &LevelMapController::lockMark)
      .Field("currentLevelMark", &LevelMapController::currentLevelMark)
      .Field("leftArrow", &LevelMapController::leftArrow)
      .Field("rightArrow", &LevelMapController::rightArrow)
      .Operation("RightButton", &LevelMapController::RightButton)
      .Operation("LeftButton", &LevelMapController::LeftButton);
}

}  // namespace lateral
