// The phase of the game, shared by the whole program (GameManager::gameState).
#pragma once

namespace lateral {

enum class GameState {
  StartScreen = 0,  // before the first level is loaded
  Playing = 1,      // set at every level load
  Finish = 4,       // a solved level's completion sequence is running
};

}  // namespace lateral
