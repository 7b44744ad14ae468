/*
 * Polls the device orientation on each update and, once it reads landscape left, swaps the two
 * containers and records the evidence. Nothing here swaps them back, so turning the phone upright
 * again keeps the wide view.
 */
#include "levels/level48.h"

#include "platform/engine/input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

void Level48::Update() {
  if (scene().input().deviceOrientation() != engine::DeviceOrientation::LandscapeLeft) return;
  SetShown({startContainer}, false);
  SetShown({rotatedContainer}, true);
  _evidenceFound = true;
}

void RegisterLevel48(engine::Registry& r) {
  r.Class<Level48>("Level48")
      .Base<EvidenceFlagLevel>()
      .Field("startContainer", &Level48::startContainer)
      .Field("rotatedContainer", &Level48::rotatedContainer);
}

}  // namespace lateral
