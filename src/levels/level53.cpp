#include "levels/level53.h"

#include "platform/engine/registry.h"

namespace lateral {

// Everything the level does is the evidence shape: GetLevelEvidence, RightAnswer, WrongAnswer.
void RegisterLevel53(engine::Registry& r) { r.Class<Level53>("Level53").Base<EvidenceLevel>(); }

}  // namespace lateral
