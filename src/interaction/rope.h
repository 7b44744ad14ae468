// Hanging ropes: a chain of points moved by Verlet integration under gravity and held at a fixed
// spacing by distance constraints, drawn as a line through the points.
//   RopeBridge  pins its first point to StartPoint and its last to EndPoint (world positions)
//   Rope        pins its first point to the finger (its screen point through the camera; the last
//               place a finger was when none is down)
// Both simulate every physics step (FixedUpdate) and draw every frame (Update), through the
// LineRenderer on their object. A hidden rope is not called at all, so it keeps its points and
// goes on from them when shown again.
//
// One physics step (Simulate):
//   1. points 1..n-1: v = posNow - posOld; posOld = posNow; posNow += v + gravity * dt
//      (point 0 is never integrated; gravity is multiplied by dt once, not by dt squared)
//   2. 50 constraint passes, each: pin point 0 to its anchor (posNow only), pin point n-1 to
//      EndPoint (bridge only), then for i = 0..n-2 in order correct the pair (i, i+1) towards
//      ropeSegLen: pair 0 moves only point 1 (the pinned point stays), later pairs move both
//      points by half. The bridge's last point can end a pass off EndPoint by the last pair's half
//      correction; the next pass pins it again.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Registry;
class LineRenderer;
}  // namespace engine

namespace lateral {

// One point of the chain.
struct RopeSegment {
  engine::Vec2 posNow;  // world units
  engine::Vec2 posOld;  // one physics step earlier
  explicit RopeSegment(engine::Vec2 pos) : posNow(pos), posOld(pos) {}
};

// The shared chain: integration, constraints and drawing. Subclasses give the anchors.
class RopeChain : public engine::Component {
 public:
  static constexpr int kConstraintPasses = 50;

  int segmentLength = 35;                  // number of points; fixed once started, at least 2
  const float ropeSegLen;                  // rest distance between neighbouring points, world units
  const float lineWidth;                   // drawn width at both ends, world units
  const engine::Vec2 gravity;              // world units per second, added once per step
  engine::LineRenderer* lineRenderer = nullptr;  // fetched from the same object at start
  std::vector<RopeSegment> ropeSegments;   // index 0 at the start anchor

  void Start() override;
  void FixedUpdate() override;
  void Update() override { DrawRope(); }
  void Simulate(float dt);
  void DrawRope();

 protected:
  RopeChain(float segLen, float width, engine::Vec2 g) : ropeSegLen(segLen), lineWidth(width), gravity(g) {}
  virtual engine::Vec2 StartAnchor() const = 0;
  virtual bool PinsEnd() const { return false; }
  virtual engine::Vec2 EndAnchor() const { return {}; }
  virtual void CheckAnchors() const {}

 private:
  void ApplyConstraint(engine::Vec2 start, engine::Vec2 end);  // one pass
};

class RopeBridge : public RopeChain {
 public:
  RopeBridge() : RopeChain(0.15f, 0.1f, {0, -1}) {}
  engine::ObjectRef StartPoint;
  engine::ObjectRef EndPoint;

 protected:
  // A missing anchor object pins that end to the bridge's own object (and is reported at start).
  engine::Vec2 StartAnchor() const override;
  bool PinsEnd() const override { return true; }
  engine::Vec2 EndAnchor() const override;
  void CheckAnchors() const override;
};

class Rope : public RopeChain {
 public:
  Rope() : RopeChain(0.25f, 0.1f, {0, -1.5f}) {}

 protected:
  engine::Vec2 StartAnchor() const override;  // the finger, or the last place it was
};

void RegisterRopes(engine::Registry& r);

}  // namespace lateral
