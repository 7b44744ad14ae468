#include "interaction/dynamic_pinchable_object.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

using engine::Vec2;

namespace {

// The touches still down this frame, in touch-list order: how many, and the first two of them.
struct DownTouches {
  int count = 0;
  const engine::Touch* touch[2] = {nullptr, nullptr};
};

DownTouches TouchesDown(const engine::Input& input) {
  DownTouches down;
  for (const engine::Touch& t : input.touches()) {
    if (t.phase == engine::TouchPhase::Ended) continue;
    if (down.count < 2) down.touch[down.count] = &t;
    ++down.count;
  }
  return down;
}

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

void DynamicPinchableObject::Start() {
  if (isToggleModeOn) isScalableByPinch = false;
  if (isToggleModeOn && isGlobalPinchModeOn) {
    isPinchable = false;
    engine::Debug::LogWarning("'isToggleModeOn' and 'isGlobalPinchModeOn' can't be true at the same time! Please update level.");
  }
}

void DynamicPinchableObject::OnPointerEnter(const engine::PointerEventData&) {
  const DownTouches down = TouchesDown(scene().input());
  if (down.count != 2) return;
  // Inside: closer to the object's position on screen than half its on-screen width and height.
  Vec2 corners[4];
  engine::ScreenCorners(*gameObject(), corners);
  const float width = Vec2::Distance(corners[0], corners[3]);
  const float height = Vec2::Distance(corners[0], corners[1]);
  const Vec2 centre = engine::WorldToScreen(*gameObject(), transform()->position());
  auto inside = [&](Vec2 p) { return std::abs(p.x - centre.x) < width / 2 && std::abs(p.y - centre.y) < height / 2; };
  isTwoFingerInArea = inside(down.touch[0]->position) && inside(down.touch[1]->position);
}

void DynamicPinchableObject::MeasureDistance() {
  const DownTouches down = TouchesDown(scene().input());
  if (down.count != 2) return;  // keeps its last value
  const engine::Touch& a = *down.touch[0];
  const engine::Touch& b = *down.touch[1];
  const Vec2 aBefore = a.position - a.deltaPosition, bBefore = b.position - b.deltaPosition;
  distance = Vec2::Distance(a.position, b.position) - Vec2::Distance(aBefore, bBefore);
}

void DynamicPinchableObject::Update() {
  const DownTouches down = TouchesDown(scene().input());
  if (down.count == 2) totalDistance += distance;  // the value measured in an earlier frame
  if (!isPinchable) return;

  if (isTwoFingerInArea) {
    isPinching = true;
    MeasureDistance();
    if (isScalableByPinch) {
      engine::Vec3 s = transform()->localScale();
      s.x = std::clamp(s.x + distance * kScalePerPixel, zoomOutMin, zoomOutMax);
      s.y = std::clamp(s.y + distance * kScalePerPixel, zoomOutMin, zoomOutMax);
      transform()->SetLocalScale(s);
    }
  }
  if (down.count < 2) {
    isTwoFingerInArea = false;
    isPinching = false;
  }
  if (!isGlobalPinchModeOn) return;

  if (down.count == 2) {
    if (!FirstTouch) {
      FirstTouch = true;
      OnTouchDown = Vec2::Distance(down.touch[0]->position, down.touch[1]->position);
      engine::Debug::Log("DOWN" + Number(OnTouchDown));
    }
    T1 = down.touch[0]->position;
    T2 = down.touch[1]->position;
  }
  if (down.count <= 1 && FirstTouch) {
    FirstTouch = false;
    OnTouchUp = Vec2::Distance(T1, T2);
    engine::Debug::Log("UP" + Number(OnTouchUp));
    ZoomDecision();
  }
}

void DynamicPinchableObject::ZoomDecision() {
  engine::Debug::Log("ZOOM EVENT CALLED!");
  if (OnTouchDown < OnTouchUp) FunctionAfterSplit.Invoke();
  else if (OnTouchDown > OnTouchUp) FunctionAfterMerge.Invoke();
}

void DynamicPinchableObject::ToggleDecision() {
  if (!isToggleModeOn) return;
  if (totalDistance < 0) FunctionAfterMerge.Invoke();
  else if (totalDistance > 0) FunctionAfterSplit.Invoke();
  totalDistance = 0;
}

void RegisterDynamicPinchableObject(engine::Registry& r) {
  r.Class<DynamicPinchableObject>("DynamicPinchableObject")
      .Field("isPinchable", &DynamicPinchableObject::isPinchable)
      .Field("isScalableByPinch", &DynamicPinchableObject::isScalableByPinch)
      .Field("isToggleModeOn", &DynamicPinchableObject::isToggleModeOn)
      .Field("isGlobalPinchModeOn", &DynamicPinchableObject::isGlobalPinchModeOn)
      .Field("FunctionAfterSplit", &DynamicPinchableObject::FunctionAfterSplit)
      .Field("FunctionAfterMerge", &DynamicPinchableObject::FunctionAfterMerge)
      .Field("zoomOutMin", &DynamicPinchableObject::zoomOutMin)
      .Field("zoomOutMax", &DynamicPinchableObject::zoomOutMax);
}

}  // namespace lateral
