/*
 * Decides whether the front end must keep drawing or may sleep, and for how long. Fingers, tweens
 * and contacts are asked first, so the walk over the scene's bodies runs only when those are
 * quiet, and the sequences' timers matter only when nothing moves.
 */
#include "platform/engine/frame_demand.h"

#include "platform/engine/physics.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"
#include "platform/engine/tween.h"

namespace engine {
namespace {

bool Moves(const Rigidbody2D& b) {
  if (b.bodyType == RigidbodyType2D::Static) return false;
  // Gravity alone counts as motion, even at zero velocity: a dynamic body about to fall has no
  // speed yet.
  const bool falls = b.bodyType == RigidbodyType2D::Dynamic && b.gravityScale != 0;
  return falls || b.velocity != Vec2{} || b.angularVelocity != 0;
}

bool Moves(const Rigidbody& b) { return !b.isKinematic && (b.useGravity || b.velocity != Vec3{}); }

bool AnyBodyMoves(const Scene& scene) {
  bool moving = false;
  scene.ForEachObject([&](GameObject* o) {
    if (moving || o->isDestroying()) return;
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (const auto* b2 = dynamic_cast<const Rigidbody2D*>(c.get()); b2 && Moves(*b2)) moving = true;
      if (const auto* b3 = dynamic_cast<const Rigidbody*>(c.get()); b3 && Moves(*b3)) moving = true;
    }
  });
  return moving;
}

}  // namespace

FrameDemand NextFrameDemand(Scene& scene) {
  FrameDemand demand;
  demand.everyFrame = scene.input().touchCount() > 0 || scene.tweens().activeCount() > 0 ||
                      scene.physics().contactCount() > 0 || AnyBodyMoves(scene);
  if (demand.everyFrame) return demand;
  demand.wakeAfter = scene.sequences().SecondsToNextWake(scene.time().timeScale);
  // A timer due now leaves nothing to sleep for, so it asks for frames instead.
  demand.everyFrame = demand.wakeAfter <= 0;
  return demand;
}

}  // namespace engine
