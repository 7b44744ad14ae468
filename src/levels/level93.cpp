#include "levels/level93.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level93::GetLevelEvidence(engine::GameObject* evidenceObject) {
  _evidenceFound = true;
  int finds = 0;  // one clue: the flag is what the answers look at
  FoundEvidence(evidenceObject, finds);
}

void RegisterLevel93(engine::Registry& r) {
  r.Class<Level93>("Level93").Base<EvidenceFlagLevel>().Operation("GetLevelEvidence", &Level93::GetLevelEvidence);
}

}  // namespace lateral
