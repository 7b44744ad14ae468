// The lucky wheel: opened after the first completion of every seventh level. It turns slowly while
// two rows of lamps chase; a spin (paid by a rewarded video through AdsBridge) lands on one of
// eight sections and grants its prize (lamps, a skip, hints or the progress gift's box).
//
// The wheel's art must agree with the section table below: section s is the 45-degree wedge that
// sits under the pointer (at the top) when the wheel has turned by 315 - 45 s to 360 - 45 s
// degrees, so each section's landing range lies inside its own wedge, 5 degrees or more from
// its edges.
#pragma once

#include <vector>

#include "core/reward_screens.h"
#include "platform/engine/component.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"
#include "platform/engine/tween.h"

namespace engine {
class Registry;
class Image;
}  // namespace engine

namespace lateral {

enum class WheelPrize { Lamps, Skip, Hints, Gift };

struct WheelSection {
  int baseAngle;     // a spin turns by baseAngle .. baseAngle + 29 degrees in all
  WheelPrize prize;
  int amount;        // lamps, skips or hints (the gift box draws its own payout)
};

constexpr int kWheelSectionCount = 8;
constexpr int kWheelLandingSpread = 30;  // whole degrees a landing may fall past the base angle

// Section of a draw 0..99 (the draw modulo 8: sections 0-3 come 13 times in 100, 4-7 twelve).
int WheelSectionOfDraw(int draw);
// The table entry of a section; a section outside 0..7 is section 0.
const WheelSection& WheelSectionInfo(int section);

class LuckyWheelController : public engine::Component, public WheelScreen {
 public:
  static LuckyWheelController* Instance;

  // Configured in the scene.
  engine::ObjectRef spinButton;      // its first child holds the label
  engine::ObjectRef noThanksButton;  // bound to CloseWheelPanel
  engine::ObjectRef rotateParent;    // the turning part of the wheel
  engine::Sprite lambOn, lambOff;
  std::vector<engine::Ref<engine::Image>> leftLambs, rightLambs;  // the chasers use lamps 0..2
  engine::ObjectRef giftPanelObject;            // the prize display popped in after a spin
  std::vector<engine::ObjectRef> giftObjects;   // one prize picture per section (entry 3 unused)

  // Run time.
  bool lambCycle = false;  // shared by both chasers: false = left row moves up, right row down
  int leftLambsIndex = 0;
  int rightLambIndex = 2;
  engine::SequenceHandle leftLambRoutine, rightLambRoutine;
  float randomPercent = 0;    // the last draw, 0..99
  float targetSpinAngle = 0;  // the last spin's whole turn, degrees

  void Awake() override {
    Instance = this;
    WheelScreen::current = this;
  }
  void OnDestroy() override;
  // A scene torn down as a whole runs no OnDestroy: the shared instance must not outlive it.
  ~LuckyWheelController() override;
  void OnEnable() override;   // the panel opened
  void OnDisable() override;  // the panel closed

  void SpinWheel() override;
  void CloseWheelPanel();
  void StopLightsAnimCycle();
  void SetWheelGift(int selectedSection);

  bool isSpinning() const { return _spin.IsActive(); }

 private:
  void StartIdleTurning();
  void FinishSpin(int section);
  void SetSpinLabel(const char* label);
  engine::Sequence LeftLampChaser();
  engine::Sequence RightLampChaser();
  void LightOnly(std::vector<engine::Ref<engine::Image>>& lamps, int index);

  engine::TweenHandle _spin;
};

void RegisterLuckyWheelController(engine::Registry& r);

}  // namespace lateral
