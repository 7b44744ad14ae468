/*
 * Simulates a hanging chain of points and draws it as a line. Start fills ropeSegments, Simulate
 * moves those points each physics step, and DrawRope only reads them. The subclasses differ in
 * where the anchors are, which they supply through StartAnchor, PinsEnd and EndAnchor, so the
 * solver is shared.
 */
#include "interaction/rope.h"

#include <cmath>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Vec2;

void RopeChain::Start() {
  lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
  if (!lineRenderer)
    engine::Debug::LogError(className() + " on '" + gameObject()->path() +
                            "' has no LineRenderer on its object: the rope moves but is not drawn");
  // The solver works on neighbouring pairs, so it needs two points; this must run before the chain
  // is built.
  if (segmentLength < 2) {
    engine::Debug::LogError(className() + " on '" + gameObject()->path() + "': segmentLength " +
                            std::to_string(segmentLength) + " is too short for a rope; using 2 points");
    segmentLength = 2;
  }
  CheckAnchors();
  // Hanging straight down from the anchor, ropeSegLen apart.
  Vec2 p = StartAnchor();
  ropeSegments.clear();
  ropeSegments.reserve(segmentLength);
  // A bridge with 35 points 0.15 apart starts with its last point 34 * 0.15 = 5.1 units below the
  // start anchor. Each point begins with posOld equal to posNow, so the rope starts at rest.
  for (int i = 0; i < segmentLength; ++i) {
    ropeSegments.emplace_back(p);
    p.y -= ropeSegLen;
  }
}

void RopeChain::FixedUpdate() { Simulate(static_cast<float>(engine::Time::kFixedDeltaTime)); }

void RopeChain::Simulate(float dt) {
  if (ropeSegments.size() < 2) return;  // not started yet
  for (size_t i = 1; i < ropeSegments.size(); ++i) {
    RopeSegment& s = ropeSegments[i];
    // Velocity is the displacement over the last step, not a rate per second. The constraint
    // passes change posNow only, so their corrections carry into the next step's velocity.
    const Vec2 velocity = s.posNow - s.posOld;
    s.posOld = s.posNow;
    s.posNow = s.posNow + velocity + gravity * dt;
  }
  // Nothing moves the anchors during the step: every pass pins to the same places.
  const Vec2 start = StartAnchor();
  const Vec2 end = PinsEnd() ? EndAnchor() : Vec2{};
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint(start, end);
}

void RopeChain::ApplyConstraint(Vec2 start, Vec2 end) {
  const size_t n = ropeSegments.size();
  ropeSegments[0].posNow = start;
  if (PinsEnd()) ropeSegments[n - 1].posNow = end;
  for (size_t i = 0; i + 1 < n; ++i) {
    RopeSegment a = ropeSegments[i];
    RopeSegment b = ropeSegments[i + 1];
    // Points from b to a. With a rest length of 0.15 and d = 0.25 the error is 0.1, and a later
    // pair closes it by moving each point 0.05 towards the other. When d is too short the
    // direction flips and pushes them apart. Coincident points (d = 0) get no correction, which
    // avoids dividing by zero.
    const Vec2 apart = a.posNow - b.posNow;
    const float d = apart.Length();
    const float error = std::abs(d - ropeSegLen);
    Vec2 dir;  // stays (0, 0) at exactly the rest length
    // Dividing by d is what normalising does (the same length, computed once).
    if (d > ropeSegLen) dir = apart / d;
    else if (d < ropeSegLen && d > 0) dir = -apart / d;
    const Vec2 change = dir * error;
    if (i == 0) {
      b.posNow += change;  // the pinned first point does not move
    } else {
      a.posNow -= change / 2;
      b.posNow += change / 2;
    }
    // Written back before the next pair is read, so a correction travels down the chain within a
    // single pass.
    ropeSegments[i] = a;
    ropeSegments[i + 1] = b;
  }
}

void RopeChain::DrawRope() {
  // Without a renderer the simulation still runs; only the drawing is skipped.
  if (!lineRenderer) return;
  lineRenderer->startWidth = lineWidth;
  lineRenderer->endWidth = lineWidth;
  std::vector<engine::Vec3> points;
  points.reserve(ropeSegments.size());
  for (const RopeSegment& s : ropeSegments) points.push_back({s.posNow.x, s.posNow.y, 0});
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  lineRenderer->SetPositions(points);
}

Vec2 RopeBridge::StartAnchor() const {
  const engine::GameObject* o = StartPoint.get();
  return (o ? o->transform() : transform())->position().xy();
}

Vec2 RopeBridge::EndAnchor() const {
  const engine::GameObject* o = EndPoint.get();
  return (o ? o->transform() : transform())->position().xy();
}

void RopeBridge::CheckAnchors() const {
  // Reports each missing anchor separately and changes nothing; the fallback is in StartAnchor and
  // EndAnchor.
  for (auto [name, ref] : {std::pair{"StartPoint", &StartPoint}, std::pair{"EndPoint", &EndPoint}})
    if (!ref->get())
      engine::Debug::LogError("RopeBridge on '" + gameObject()->path() + "': " + name +
                              " is not set; that end hangs from the bridge's own object");
}

// Read afresh on each call, so the first point follows the finger from step to step.
Vec2 Rope::StartAnchor() const {
  engine::Scene& s = scene();
  const Vec2 finger = s.input().mousePosition();
  return s.camera().ScreenToWorldPoint({finger.x, finger.y, 0}).xy();
}

void RegisterRopes(engine::Registry& r) {
  r.Class<RopeBridge>("RopeBridge")
      .Field("StartPoint", &RopeBridge::StartPoint)
      .Field("EndPoint", &RopeBridge::EndPoint)
      .Field("segmentLength", &RopeBridge::segmentLength);
  // Registers no fields, so unlike the bridge its segmentLength is not exposed by name.
  r.Class<Rope>("Rope");
}

}  // namespace lateral
