// Level 4: which of two shirts costs less? A tiny sale sticker on one price tag changes the
// answer; the answer buttons count only once the sticker has been tapped (before that they send
// the player to look for evidence).
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level4 : public LevelScript {
 public:
  engine::ObjectRef ticketObject;    // the sticker shown big, hidden at load
  engine::ObjectRef evidenceCircle;  // marks the sticker once found, hidden at load

  void SaleTicketClicked();
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);

 private:
  bool _isSaleClicked = false;
};

void RegisterLevel4(engine::Registry& r);

}  // namespace lateral
