/*
 * Keeps the latest display request in memory and logs each call, repeats included.
 */
#include "platform/headless/desktop_display.h"

#include <string>

#include "platform/engine/log.h"

namespace headless {

void DesktopDisplay::SetTargetFrameRate(int fps) {
  // Stored unclamped, so zero or negative rates reach readers unchanged.
  fps_ = fps;
  engine::Debug::Log("display: target frame rate " + std::to_string(fps));
}

void DesktopDisplay::SetNeverSleep(bool never) {
  neverSleep_ = never;
  engine::Debug::Log(std::string("display: screen sleep ") + (never ? "off" : "on"));
}

}  // namespace headless
