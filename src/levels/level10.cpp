#include "levels/level10.h"

#include "platform/engine/registry.h"

namespace lateral {

// Everything the level does is the evidence shape: GetLevelEvidence, RightAnswer, WrongAnswer.
void RegisterLevel10(engine::Registry& r) { r.Class<Level10>("Level10").Base<EvidenceLevel>(); }

}  // namespace lateral
