#include "levels/level87.h"

#include "platform/engine/registry.h"

namespace lateral {

// Everything the level does is the evidence shape: GetLevelEvidence, RightAnswer, WrongAnswer.
void RegisterLevel87(engine::Registry& r) { r.Class<Level87>("Level87").Base<EvidenceLevel>(); }

}  // namespace lateral
