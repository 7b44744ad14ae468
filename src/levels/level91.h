// Level 91: a ball through the window and three kids who saw nothing. A scrap of paper lies in
// the broken glass; tapped, it spins open (four full turns) and names the owner of the ball.
// Until then both answers open the evidence panel; every answer bounces its button.
#pragma once

#include "levels/level_shapes.h"

namespace lateral {

class Level91 : public EvidenceFlagLevel {
 public:
  static constexpr float kOpenSeconds = 1;
  static constexpr float kOpenTurn = 1440;  // degrees: four whole turns, not the shortest way
  static constexpr double kEndDelay = 0.2;

  Level91() : EvidenceFlagLevel(/*bounce=*/true) {}
  // Bound to the paper's ClickableObject, with the paper as argument.
  void PaperClicked(engine::GameObject* paper);

 protected:
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kEndDelay); }
};

void RegisterLevel91(engine::Registry& r);

}  // namespace lateral
