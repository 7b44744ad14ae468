// Cuts a run of drawing to a rounded rectangle (engine::ClipShape). The renderer's clip
// rectangle keeps everything inside the shape's bounds; the four corners are put back afterwards:
// the pixels there are read before the run and copied back over it wherever they lie outside the
// rounded edge (with a soft edge one pixel wide), so whatever was under the corners shows again.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/engine/draw_list.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class RoundedClip {
 public:
  explicit RoundedClip(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RoundedClip();
  RoundedClip(const RoundedClip&) = delete;
  RoundedClip& operator=(const RoundedClip&) = delete;

  // Starts a run cut to the shape (and to the view's area on the output).
  void Begin(const engine::ClipShape& shape, const Letterbox& box);
  // Ends the run: the corners come back and the clip is the view's area again.
  void End();
  // Stops the run for now without putting the corners back (a layer composed up to the middle
  // of it); Resume goes on with the corners kept then, which End puts back as usual. Resume and
  // End may follow as often as wanted: End leaves the kept corners as they were.
  void Pause();
  void Resume();
  bool active() const { return active_; }

 private:
  struct Corner {
    SDL_Rect rect{};               // output pixels kept
    float centreX = 0, centreY = 0;  // the centre of the corner's arc, output pixels
    float outX = 0, outY = 0;          // which way is out of the shape (-1 or 1)
    std::vector<uint32_t> pixels;
  };
  SDL_Renderer* renderer_;
  SDL_Rect area_{};
  SDL_Rect clip_{};
  float radius_ = 0;
  Corner corners_[4];
  SDL_Texture* texture_ = nullptr;
  int textureSide_ = 0;
  bool active_ = false;
};

}  // namespace sdl
