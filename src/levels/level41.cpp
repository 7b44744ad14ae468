#include "levels/level41.h"

#include "platform/engine/registry.h"

namespace lateral {

// Everything the level does is the evidence shape: GetLevelEvidence, RightAnswer, WrongAnswer.
void RegisterLevel41(engine::Registry& r) { r.Class<Level41>("Level41").Base<EvidenceLevel>(); }

}  // namespace lateral
