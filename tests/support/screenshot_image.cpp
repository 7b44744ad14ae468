/*
 * Takes a frame through a PNG on disk, recording failures without ending the calling test.
 */
#include "support/screenshot_image.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_host.h"

sdl::RgbaImage ScreenshotImage(GameHost& host, const std::string& tag) {
  // The process id keeps parallel test processes apart: tag "menu" in process 41 gives
  // menu_41.png.
  const std::string png =
      (std::filesystem::path(::testing::TempDir()) / (tag + "_" + std::to_string(::getpid()) + ".png")).string();
  std::string error;
  EXPECT_TRUE(host.Screenshot(png, &error)) << error;
  SDL_Surface* surface = IMG_Load(png.c_str());
  EXPECT_NE(surface, nullptr) << IMG_GetError();
  // EXPECT_NE records the failure but carries on, so a null surface must leave here.
  if (!surface) return {};
  sdl::RgbaImage image = sdl::RgbaImage::FromSurface(surface);
  SDL_FreeSurface(surface);
  std::filesystem::remove(png);
  return image;
}
