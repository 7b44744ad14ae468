// The progress gift: a percentage bar on the success panel that fills with every counted level
// and, once full, offers a gift box worth 50, 75 or 100 lamps (after a rewarded video). The same
// gift panel pays the lucky wheel's gift-box prize without touching the bar.
#pragma once

#include <vector>

#include "core/reward_screens.h"
#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Registry;
class Animator;
class Image;
class Text;
}  // namespace engine

namespace lateral {

class ProgressGiftController : public engine::Component, public GiftScreen {
 public:
  static ProgressGiftController* Instance;

  int progressAmountPercent = 7;
  engine::Ref<engine::Animator> giftBoxAnimator;
  std::vector<engine::ObjectRef> successPanelButtons;
  engine::Ref<engine::Image> giftFill;
  engine::Ref<engine::Image> progressBarFill;
  engine::Ref<engine::Text> progressAmountText;
  engine::Ref<engine::Text> rewardAmount;
  engine::ObjectRef rewardType2;
  engine::ObjectRef getGiftPanel;
  engine::ObjectRef claimButton;
  engine::ObjectRef openGiftButton;
  engine::ObjectRef noThanksButton;
  engine::ObjectRef animatingCornerGift;

  void Awake() override {
    Instance = this;
    GiftScreen::current = this;
  }
  void Start() override;
  void OnDestroy() override;
  // A scene torn down as a whole runs no OnDestroy: the shared instance must not outlive it.
  ~ProgressGiftController() override;

  void SetInitialValues() override;
  void ProgressToGift() override;
  void DisableSuccessButtons() override;
  void EnableSuccessButtons() override;
  void GetItOnClick() override;
  void NoThanksOnClick();
  void CloseGetGiftPanel();
  void ProgressGiftOnWheel();
  void GetGift();  // runs as a delayed call by this name, 1 s after the panel opens

  bool isComesFromWheel() const { return _isComesFromWheel; }

 private:
  void ShowGetGiftPanel();
  void ScheduleGift();
  void ResetProgress();
  void SetBarText(float fill);
  float StoredProgress() const;
  float _progressAmount = 0.07f;
  bool _isComesFromWheel = false;
  bool _giftPending = false;  // GetGift is scheduled and has not run yet
};

// Whole-number rounding with halves going to the even neighbour, as the bar's text uses.
int RoundHalfToEven(double value);

void RegisterProgressGiftController(engine::Registry& r);

}  // namespace lateral
