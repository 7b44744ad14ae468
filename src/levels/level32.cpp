#include "levels/level32.h"

#include "platform/engine/registry.h"

namespace lateral {

// Everything the level does is the evidence shape: GetLevelEvidence, RightAnswer, WrongAnswer.
void RegisterLevel32(engine::Registry& r) { r.Class<Level32>("Level32").Base<EvidenceLevel>(); }

}  // namespace lateral
