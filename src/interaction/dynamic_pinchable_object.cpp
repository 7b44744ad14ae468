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

// Touches 0 and 1 of the touch list and how many it holds; a touch lifted this frame is still
// listed (phase Ended), so a gesture's last frame still measures its two fingers.
struct ListedTouches {
  int count = 0;
  const engine::Touch* touch[2] = {nullptr, nullptr};
};

ListedTouches Touches(const engine::Input& input) {
  ListedTouches t;
  t.count = input.touchCount();
  for (int i = 0; i < t.count && i < 2; ++i) t.touch[i] = &input.GetTouch(i);
  return t;
}

int TouchesStillDown(const engine::Input& input) {
  int n = 0;
  for (const engine::Touch& t : input.touches()) n += t.phase != engine::TouchPhase::Ended;
  return n;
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
  const ListedTouches listed = Touches(scene().input());
  if (listed.count != 2) return;
  // Inside: closer to the object's position on screen than half its on-screen width and height.
  Vec2 corners[4];
  engine::ScreenCorners(*gameObject(), corners);
  const float width = Vec2::Distance(corners[0], corners[3]);
  const float height = Vec2::Distance(corners[0], corners[1]);
  const Vec2 centre = engine::WorldToScreen(*gameObject(), transform()->position());
  auto inside = [&](Vec2 p) { return std::abs(p.x - centre.x) < width / 2 && std::abs(p.y - centre.y) < height / 2; };
  isTwoFingerInArea = inside(listed.touch[0]->position) && inside(listed.touch[1]->position);
}

void DynamicPinchableObject::MeasureDistance() {
  const ListedTouches listed = Touches(scene().input());
  if (listed.count != 2) return;  // keeps its last value
  const engine::Touch& a = *listed.touch[0];
  const engine::Touch& b = *listed.touch[1];
  const Vec2 aBefore = a.position - a.deltaPosition, bBefore = b.position - b.deltaPosition;
  distance = Vec2::Distance(a.position, b.position) - Vec2::Distance(aBefore, bBefore);
}

void DynamicPinchableObject::Update() {
  const engine::Input& input = scene().input();
  // The value measured in an earlier frame. Only fingers still down add: in the frame a finger is
  // lifted its release has already decided on the sum, and adding to it then would leave the
  // gesture's last change for a second decision at the next release or exit.
  if (TouchesStillDown(input) == 2) totalDistance += distance;
  const ListedTouches listed = Touches(input);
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
  if (listed.count < 2) {
    isTwoFingerInArea = false;
    isPinching = false;
  }
  if (!isGlobalPinchModeOn) return;

  if (listed.count == 2) {
    if (!FirstTouch) {
      FirstTouch = true;
      OnTouchDown = Vec2::Distance(listed.touch[0]->position, listed.touch[1]->position);
      engine::Debug::Log("DOWN" + Number(OnTouchDown));
    }
    T1 = listed.touch[0]->position;
    T2 = listed.touch[1]->position;
  }
  if (listed.count <= 1 && FirstTouch) {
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
