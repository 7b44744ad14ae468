/*
 * Polls the hold once per frame and adds up its time, while two tweens fade the coating out and
 * the prize in. A release resets the count; reaching kScratchSeconds swaps the man's pictures and
 * starts the end sequence. The inherited _evidenceFound lets that happen only once.
 */
#include "levels/level77.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/tween.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {
constexpr float kFadeSeconds = 1.5f;
constexpr float kScratchSeconds = 1;

// Null for an empty reference as well as for an object without an Image; Update then skips that
// fade but still counts the time.
engine::Image* ImageOf(const engine::ObjectRef& object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void Level77::Update() {
  if (_evidenceFound) return;
  engine::Image* coating = ImageOf(erasableObject);
  if (!IsHeld(erasableObject)) {
    if (coating) coating->StopAnimations();
    _timer = 0;
    return;
  }
  // Each frame restarts both fades from the colour reached; the older tween is dropped, as the new
  // one overrides it anyway.
  if (coating) {
    coating->StopAnimations();
    coating->AnimateColor(engine::Color::Clear(), kFadeSeconds);
  }
  if (engine::Image* prize = ImageOf(erasableObject2)) {
    prize->StopAnimations();
    prize->AnimateColor(engine::Color::White(), kFadeSeconds);
  }
  // Adds time, not frames: at 60 frames per second about 60 held frames make up the second.
  _timer += static_cast<float>(scene().time().deltaTime);
  if (_timer < kScratchSeconds) return;
  // From the next frame on Update returns at the top, so it no longer restarts or stops the last
  // two fades and they can run out their 1.5 s.
  _evidenceFound = true;
  SetShown({normalManObject}, false);
  SetShown({normalManObject2}, true);
  StartEndSequence(leftMan, 0.1);
}

void RegisterLevel77(engine::Registry& r) {
  r.Class<Level77>("Level77")
      .Base<EvidenceFlagLevel>()
      .Field("normalManObject", &Level77::normalManObject)
      .Field("normalManObject2", &Level77::normalManObject2)
      .Field("erasableObject", &Level77::erasableObject)
      .Field("erasableObject2", &Level77::erasableObject2)
      .Field("leftMan", &Level77::leftMan);
}

}  // namespace lateral
