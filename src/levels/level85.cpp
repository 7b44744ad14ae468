#include "levels/level85.h"

#include "platform/engine/registry.h"

namespace lateral {

// Everything the level does is the evidence shape: GetLevelEvidence, RightAnswer, WrongAnswer.
void RegisterLevel85(engine::Registry& r) { r.Class<Level85>("Level85").Base<EvidenceLevel>(); }

}  // namespace lateral
