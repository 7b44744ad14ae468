#include "interaction/rope.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::Vec2;

void RopeChain::Start() {
  lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
  segmentLength = std::max(2, segmentLength);
  Vec2 p = StartAnchor();
  ropeSegments.clear();
  for (int i = 0; i < segmentLength; ++i) {
    ropeSegments.emplace_back(p);
    p.y -= ropeSegLen_;  // hanging straight down from the anchor
  }
}

void RopeChain::Simulate(float dt) {
  if (ropeSegments.empty()) return;
  // Point 0 is never integrated; the gravity term is multiplied by dt once.
  for (size_t i = 1; i < ropeSegments.size(); ++i) {
    RopeSegment& s = ropeSegments[i];
    const Vec2 velocity = s.posNow - s.posOld;
    s.posOld = s.posNow;
    s.posNow = s.posNow + velocity + gravity_ * dt;
  }
  for (int pass = 0; pass < 50; ++pass) ApplyConstraint();
}

void RopeChain::ApplyConstraint() {
  const size_t n = ropeSegments.size();
  ropeSegments[0].posNow = StartAnchor();
  if (PinsEnd()) ropeSegments[n - 1].posNow = EndAnchor();
  for (size_t i = 0; i + 1 < n; ++i) {
    RopeSegment a = ropeSegments[i];
    RopeSegment b = ropeSegments[i + 1];
    const float d = (a.posNow - b.posNow).Length();
    const float error = std::abs(d - ropeSegLen_);
    Vec2 dir;
    if (d > ropeSegLen_) dir = (a.posNow - b.posNow).Normalized();
    else if (d < ropeSegLen_) dir = (b.posNow - a.posNow).Normalized();
    const Vec2 change = dir * error;
    if (i == 0) {
      b.posNow += change;  // the pinned first point does not move
    } else {
      a.posNow -= change * 0.5f;
      b.posNow += change * 0.5f;
    }
    ropeSegments[i] = a;
    ropeSegments[i + 1] = b;
  }
}

void RopeChain::DrawRope() {
  if (!lineRenderer) return;
  lineRenderer->startWidth = lineWidth_;
  lineRenderer->endWidth = lineWidth_;
  std::vector<engine::Vec3> points;
  points.reserve(ropeSegments.size());
  for (const RopeSegment& s : ropeSegments) points.push_back({s.posNow.x, s.posNow.y, 0});
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  lineRenderer->SetPositions(points);
}

Vec2 RopeBridge::StartAnchor() const {
  const engine::GameObject* o = StartPoint.get();
  return o ? o->transform()->position().xy() : transform()->position().xy();
}

Vec2 RopeBridge::EndAnchor() const {
  const engine::GameObject* o = EndPoint.get();
  return o ? o->transform()->position().xy() : transform()->position().xy();
}

Vec2 Rope::StartAnchor() const {
  const engine::Scene& s = scene();
  const Vec2 finger = const_cast<engine::Scene&>(s).input().mousePosition();
  return const_cast<engine::Scene&>(s).camera().ScreenToWorldPoint({finger.x, finger.y, 0}).xy();
}

void RegisterRopes(engine::Registry& r) {
  r.Class<RopeBridge>("RopeBridge")
      .Field("StartPoint", &RopeBridge::StartPoint)
      .Field("EndPoint", &RopeBridge::EndPoint)
      .Field("segmentLength", &RopeBridge::segmentLength);
  r.Class<Rope>("Rope");
}

}  // namespace lateral
