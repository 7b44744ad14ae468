/*
 * Makes three small components known to the engine's registry by name, with the spin step and the
 * four text references as named fields that templates can fill in.
 */
#include "interaction/scene_helpers.h"

#include "platform/engine/registry.h"

namespace lateral {

void RegisterSceneHelpers(engine::Registry& r) {
  r.Class<LoadingRotater>("LoadingRotater").Field("rotateVal", &LoadingRotater::rotateVal);
  r.Class<CustomQuestionText>("CustomQuestionText")
      .Field("engQuestionText", &CustomQuestionText::engQuestionText)
      .Field("engDraggableText", &CustomQuestionText::engDraggableText)
      .Field("trQuestionText", &CustomQuestionText::trQuestionText)
      .Field("trDraggableText", &CustomQuestionText::trDraggableText);
  r.Class<PEDestoryTimed>("PEDestoryTimed");
}

}  // namespace lateral
