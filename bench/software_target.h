// A 1080 x 1920 surface with SDL's software renderer on it: what the drawing benchmarks paint into,
// the renderer a window under X11 has without OpenGL, on a surface of the window's pixel format
// (32-bit RGB without alpha, as SDL_GetWindowPixelFormat reports on a 24-bit display). SDL's
// blits depend on both formats: a surface with alpha (as the screenshots use) takes slower paths.
#pragma once

#include <SDL.h>

class SoftwareTarget {
 public:
  SoftwareTarget() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};
