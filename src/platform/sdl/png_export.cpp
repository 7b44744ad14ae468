// Screenshots without a window: the software renderer draws into a plain surface.
#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/frontend.h"

namespace sdl {

namespace {
// Upper limit for each side of the picture, in pixels; the lower limit of 1 keeps a zero-sized
// window from asking for an empty surface.
constexpr int kMaxSide = 16384;
}  // namespace

bool RenderToPng(const engine::DrawList& list, const std::string& assetDir, const std::string& pngPath,
                 std::string* error) {
  // Returns false so that callers can write "return fail(...)"; a null `error` just loses the
  // text.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // The picture has the size of the window the layout was made for.
  const int width = std::clamp(static_cast<int>(std::lround(list.windowWidth)), 1, kMaxSide);
  const int height = std::clamp(static_cast<int>(std::lround(list.windowHeight)), 1, kMaxSide);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return fail(std::string("no surface for the screenshot: ") + SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return fail(std::string("no software renderer: ") + SDL_GetError());
  }
  bool ok = true;
  std::string why;
  {
    // The inner block destroys the painter before the renderer it was built on.
    DrawListRenderer painter(renderer, assetDir);
    painter.SetExactSizes(true);
    if (!painter.error().empty()) {
      ok = false;
      why = painter.error();
    } else {
      painter.Draw(list, Letterbox(width, height, list.viewMin, list.viewMax));
      // Flushes drawing the renderer may still have queued, so the surface holds the whole picture
      // before it is saved.
      SDL_RenderPresent(renderer);
    }
  }
  // The renderer goes before the surface it draws into, which must outlive it and is still needed
  // for the PNG.
  SDL_DestroyRenderer(renderer);
  if (ok && IMG_SavePNG(surface, pngPath.c_str()) != 0) {
    ok = false;
    why = pngPath + ": could not be written: " + IMG_GetError();
  }
  SDL_FreeSurface(surface);
  // fail runs only when ok is false, so `error` stays untouched on success.
  return ok || fail(why);
}

}  // namespace sdl
