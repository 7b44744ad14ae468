// The display settings the game asks for (target frame rate, keep the screen awake). A desktop
// only records them; the SDL front end reads them to pace its loop and to stop the screen saver.
#pragma once

#include "platform/engine/services.h"

namespace headless {

class DesktopDisplay : public engine::DisplayService {
 public:
  void SetTargetFrameRate(int fps) override;
  int targetFrameRate() const override { return fps_; }
  void SetNeverSleep(bool never) override;
  bool neverSleep() const override { return neverSleep_; }

 private:
  int fps_ = 60;  // until the game asks; 0 or less means "as fast as the display allows"
  bool neverSleep_ = false;
};

}  // namespace headless
