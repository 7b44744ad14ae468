// Draws an engine::DrawList with an SDL renderer: pictures and plain rectangles as textured or
// coloured triangles (any rotation, fills, preserved aspect, tint and alpha), labels through the
// text rasteriser, lines as triangle strips. Pictures and labels are rasterised at the size they
// appear on the output and kept in a texture cache.
//
// Sizes: in a window, a picture whose object is changing size (a panel growing in) is rasterised
// at size steps about 19% apart, so that the animation reuses a handful of textures; a picture
// that keeps its size (nearly everything, nearly always) is rasterised at its exact size and
// copied pixel for pixel, which the software renderer does many times faster than a scaled
// copy. Screenshots always use exact sizes.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/engine/draw_list.h"
#include "platform/engine/pictures.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture_raster.h"
#include "platform/sdl/quad_geometry.h"
#include "platform/sdl/rounded_clip.h"
#include "platform/sdl/texture_cache.h"

namespace sdl {

class DrawListRenderer {
 public:
  // Loads <assetDir>/pictures.json; a broken catalogue is reported by error() and its pictures show
  // as placeholders.
  DrawListRenderer(SDL_Renderer* renderer, const std::string& assetDir);
  // With the catalogue already loaded (the window shares the one the game host read at start-up).
  DrawListRenderer(SDL_Renderer* renderer, const std::string& assetDir,
                   std::shared_ptr<const engine::PictureCatalogue> pictures);

  const std::string& error() const { return error_; }
  void SetExactSizes(bool exact) { exactSizes_ = exact; }

  // Clears the output (bars black, the screen in the list's clear colour) and draws the items.
  void Draw(const engine::DrawList& list, const Letterbox& box);
  // Draws items on top of what is there; an item's clip indexes `clips`.
  void DrawItems(const std::vector<engine::DrawItem>& items, const Letterbox& box,
                 const std::vector<engine::ClipShape>& clips = {});
  // Ends a frame: textures unused for a while are freed.
  void EndFrame();
  size_t cachedTextures() const { return cache_.size(); }

 private:
  void DrawOne(const engine::DrawItem& item, const Letterbox& box);
  void DrawPicture(const engine::DrawItem& item, const Letterbox& box);
  void DrawText(const engine::DrawItem& item, const Letterbox& box);
  void DrawLine(const engine::DrawItem& item, const Letterbox& box);
  bool DrawRotated(SDL_Texture* texture, const Frame& frame, const FillSpec& fill, engine::Color color,
                   const Letterbox& box);
  // Draws plain triangles, cut to the output first (see triangle_clip.h).
  void RenderClipped(SDL_Texture* texture, std::vector<SDL_Vertex>& triangles);
  // A fill of a frame: a plain copy when the frame is upright and the fill a rectangle (much faster
  // in the software renderer), triangles otherwise.
  void DrawFilled(SDL_Texture* texture, const Frame& frame, const FillSpec& fill, engine::Color color,
                  const Letterbox& box);
  bool DrawUpright(SDL_Texture* texture, const Frame& frame, const FillSpec& fill, engine::Color color,
                   const Letterbox& box);
  void DrawTriangles(SDL_Texture* texture, const Frame& frame, const std::vector<engine::Vec2>& uv,
                     engine::Color color, const Letterbox& box);
  void DrawPlaceholder(const Frame& frame, engine::Color color, const Letterbox& box);
  void PictureSize(float width, float height, bool exact, int* outWidth, int* outHeight) const;
  // True while the object's picture is drawn at a different size, turn, colour or fill from one
  // frame to the next.
  bool ChangingSize(const engine::GameObject* source, int width, int height, float degrees, Rgba tint,
                    float fillAmount);
  // A turned picture that keeps its turn and size: rasterised turned once, then copied upright
  // (the software renderer would turn it again every frame). False when it does not apply.
  bool DrawTurnedStill(const engine::DrawItem& item, const Frame& frame, int w, int h, float unitScale,
                       const Letterbox& box);
  void LogOnce(const std::string& message);

  SDL_Renderer* renderer_;
  std::string error_;
  std::shared_ptr<const engine::PictureCatalogue> catalogue_;
  FontSet fonts_;
  PictureRasterizer pictures_;
  TextureCache cache_;
  RoundedClip clipper_;
  bool exactSizes_ = false;
  std::set<std::string> logged_;
  std::vector<SDL_Vertex> vertices_;  // reused between items
  struct DrawnSize {
    int width = 0, height = 0;
    float degrees = 0;
    Rgba tint;
    float fill = 1;
    long frame = -2;
  };
  std::unordered_map<const engine::GameObject*, DrawnSize> drawnSizes_;  // by object, window runs only
  long frame_ = 0;
};

}  // namespace sdl
