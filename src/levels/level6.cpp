#include "levels/level6.h"

#include "platform/engine/registry.h"

namespace lateral {

// Everything the level does is the evidence shape: GetLevelEvidence, RightAnswer, WrongAnswer.
void RegisterLevel6(engine::Registry& r) { r.Class<Level6>("Level6").Base<EvidenceLevel>(); }

}  // namespace lateral
