/*
 * Registers Level59 with EvidenceLevel as its base and adds no fields.
 */
#include "levels/level59.h"

#include "platform/engine/registry.h"

namespace lateral {

void RegisterLevel59(engine::Registry& r) { r.Class<Level59>("Level59").Base<EvidenceLevel>(); }

}  // namespace lateral
