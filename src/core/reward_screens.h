// The rewards screens as the game flow drives them: the progress gift during a completion, and the
// wheel and the gift when their rewarded video has been watched. The screens themselves stand above
// the game flow (src/rewards uses the game manager); each one registers here as `current` when it
// wakes, so the game flow reaches it without depending on it.
#pragma once

namespace lateral {

class GiftScreen {
 public:
  static GiftScreen* current;  // the scene's progress gift, or null

  virtual void SetInitialValues() = 0;       // the bar as stored, before it fills
  virtual void ProgressToGift() = 0;         // fill the bar for the level just completed
  virtual void DisableSuccessButtons() = 0;  // while the bar fills
  virtual void EnableSuccessButtons() = 0;
  virtual void GetItOnClick() = 0;           // the gift's video was watched: pay the gift

 protected:
  ~GiftScreen() {
    if (current == this) current = nullptr;
  }
};

class WheelScreen {
 public:
  static WheelScreen* current;  // the scene's lucky wheel, or null

  virtual void SpinWheel() = 0;  // the spin's video was watched

 protected:
  ~WheelScreen() {
    if (current == this) current = nullptr;
  }
};

}  // namespace lateral
