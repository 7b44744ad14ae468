#include "levels/level96.h"

#include "platform/engine/registry.h"

namespace lateral {

// Each clue's template switches its tap area off after the first find, so the count stops at 2.
void RegisterLevel96(engine::Registry& r) { r.Class<Level96>("Level96").Base<EvidenceLevel>(); }

}  // namespace lateral
