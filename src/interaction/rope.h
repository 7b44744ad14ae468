// Hanging ropes: a chain of points moved by Verlet integration under gravity and held at a fixed
// spacing by distance constraints, drawn as a line through the points.
//   RopeBridge  pins its first point to StartPoint and its last to EndPoint (world positions)
//   Rope        pins its first point to the finger (its screen point through the camera)
// Both simulate every physics step and draw every frame, through the LineRenderer on their object.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/time.h"

namespace engine {
class Registry;
class LineRenderer;
}  // namespace engine

namespace lateral {

struct RopeSegment {
  engine::Vec2 posNow;  // world units
  engine::Vec2 posOld;  // one physics step earlier
  explicit RopeSegment(engine::Vec2 pos) : posNow(pos), posOld(pos) {}
};

// The shared chain: integration, constraints and drawing. `pinLast` pins the final point too.
class RopeChain : public engine::Component {
 public:
  int segmentLength = 35;
  std::vector<RopeSegment> ropeSegments;
  engine::LineRenderer* lineRenderer = nullptr;

  void Start() override;
  void FixedUpdate() override { Simulate(static_cast<float>(engine::Time::kFixedDeltaTime)); }
  void Update() override { DrawRope(); }
  void Simulate(float dt);
  void DrawRope();

 protected:
  RopeChain(float ropeSegLen, float lineWidth, engine::Vec2 gravity)
      : ropeSegLen_(ropeSegLen), lineWidth_(lineWidth), gravity_(gravity) {}
  virtual engine::Vec2 StartAnchor() const = 0;
  virtual bool PinsEnd() const { return false; }
  virtual engine::Vec2 EndAnchor() const { return {}; }
  void ApplyConstraint();

 private:
  float ropeSegLen_;
  float lineWidth_;
  engine::Vec2 gravity_;
};

class RopeBridge : public RopeChain {
 public:
  static constexpr float kSegmentLength = 0.15f;
  static constexpr float kLineWidth = 0.1f;
  RopeBridge() : RopeChain(kSegmentLength, kLineWidth, {0, -1}) {}
  engine::ObjectRef StartPoint;
  engine::ObjectRef EndPoint;

 protected:
  engine::Vec2 StartAnchor() const override;
  bool PinsEnd() const override { return true; }
  engine::Vec2 EndAnchor() const override;
};

class Rope : public RopeChain {
 public:
  static constexpr float kSegmentLength = 0.25f;
  static constexpr float kLineWidth = 0.1f;
  Rope() : RopeChain(kSegmentLength, kLineWidth, {0, -1.5f}) {}

 protected:
  engine::Vec2 StartAnchor() const override;  // the finger, or the last place it was
};

void RegisterRopes(engine::Registry& r);

}  // namespace lateral
