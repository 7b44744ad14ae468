// What the game manager asks of the level on screen. Every level root carries a LevelScript
// (src/levels/level_script.h), which derives from this; the game manager finds it through this
// contract, so the game flow never depends on the levels built on top of it.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace lateral {

// The level's question, hint and closing remark, in English.
struct LevelTexts {
  std::string question, hint, end;
};

class LevelContract : public engine::Component {
 public:
  // A panel opened over the level (true) or closed again (false).
  virtual void OnPanelCover(bool covered) {}
  // The texts the level hands to the game manager when it starts.
  virtual LevelTexts HandedTexts() const { return {}; }
};

}  // namespace lateral
