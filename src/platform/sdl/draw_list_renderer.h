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

#include <cstdint>
#include <cstdlib>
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
#include "platform/sdl/raster_file_cache.h"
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
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  const std::string& error() const { return error_; }
  void SetExactSizes(bool exact) { exactSizes_ = exact; }
  // Keeps large rasters in `folder` between runs (see raster_file_cache.h); window runs only.
  void UseRasterFolder(const std::string& folder);

  // Clears the output (bars black, the screen in the list's clear colour) and draws the items
  // (none hidden under a backdrop that covers the whole view: FirstShownItem).
  void Draw(const engine::DrawList& list, const Letterbox& box);
  // Draws items on top of what is there; an item's clip indexes `clips`.
  void DrawItems(const std::vector<engine::DrawItem>& items, const Letterbox& box,
                 const std::vector<engine::ClipShape>& clips = {});
  // A window's frame: what Draw shows, pixel for pixel, but the leading items that are as they
  // were in `previous` (the list the last call drew: the screen's backgrounds while a balance
  // swings on them) are copied from a layer composed once (see draw_list_layer.cpp).
  void DrawReusingLayer(const engine::DrawList& list, const engine::DrawList& previous, const Letterbox& box);
  // The layer is composed anew at the next frame (its texture's content may be lost).
  void DropLayer() { layer_.count = 0; }
  size_t layeredItems() const { return layerUsed_; }  // items the last frame took from the layer
  // Ends a frame: textures unused for a while are freed.
  void EndFrame();
  // Rasterises what `item` will need when it shows as it is now, without drawing anything: a
  // screen about to show (the next level) is prepared a few items a frame. The objects the items
  // come from are not remembered (their addresses may come back as the real screen's).
  void Prepare(const engine::DrawItem& item, const Letterbox& box);
  size_t cachedTextures() const { return cache_.size(); }
  long rasterised() const { return cache_.made(); }  // pictures and labels, since the start
  long preparedRasterised() const { return prepared_; }  // of those, made by Prepare for screens to come
  // True after a frame in which something had stopped changing only lately: a few more frames
  // let it settle, and then it is drawn at its exact size (no frame would come otherwise).
  bool settling() const { return settling_; }

 private:
  void DrawOne(const engine::DrawItem& item, const Letterbox& box);
  // The last item that hides all before it, an opaque plain rectangle over the whole view (the
  // wheel's and the gift's backdrops, open): drawing starts there. 0 when there is none.
  size_t FirstShownItem(const std::vector<engine::DrawItem>& items, const Letterbox& box);
  // Items [begin, end) on top of what is there (DrawItems). With `resumed`, the first items go
  // on with the clip's run it holds paused; with `pauseIn`, runs are cut by it and the last one
  // is paused, not ended: true when one was.
  bool DrawRange(const std::vector<engine::DrawItem>& items, size_t begin, size_t end, const Letterbox& box,
                 const std::vector<engine::ClipShape>& clips, RoundedClip* resumed = nullptr,
                 RoundedClip* pauseIn = nullptr);
  // Clears the output: bars black, the view's area in the clear colour.
  void Clear(engine::Color clearColor, const Letterbox& box);
  // Goes through items [begin, end) as drawing them would (their textures used, what is known of
  // their objects kept up) but with every copy cut away: the layer's items in a frame that reuses it.
  void PassOver(const std::vector<engine::DrawItem>& items, size_t begin, size_t end, const Letterbox& box);
  // Each copy the items make adds what it copies from and to: equal traces, equal pixels.
  void Trace(const void* data, size_t bytes);
  void TraceCopy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, double angle = 0, int flip = 0);
  // The layer's texture, of the output's size and pixel format; null when the renderer has none.
  SDL_Texture* LayerTexture(const Letterbox& box);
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
  // A scaled copy (a panel growing in) of a texture with a large opaque inside: the inside copied
  // without blending, the software renderer's fast scaled copy, and only the edges around it
  // blended. False when the texture has no such inside.
  bool CopyScaledInParts(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& place);
  void DrawTriangles(SDL_Texture* texture, const Frame& frame, const std::vector<engine::Vec2>& uv,
                     engine::Color color, const Letterbox& box);
  void DrawPlaceholder(const Frame& frame, engine::Color color, const Letterbox& box);
  // A picture that is a rectangle of one colour, upright: false when it is not upright.
  bool DrawPlainRect(const engine::DrawItem& item, const Frame& frame, engine::Color fillColour, const Letterbox& box);
  void PictureSize(float width, float height, bool exact, int* outWidth, int* outHeight) const;
  struct DrawnSize;
  using DrawnSizes = std::unordered_map<const engine::GameObject*, DrawnSize>;
  // True while the object's picture (or label) is drawn at a different size, turn, colour or fill
  // from one frame to the next, and for kSettleFrames after the last change.
  bool Changing(DrawnSizes& drawn, const engine::GameObject* source, int width, int height, float degrees,
                Rgba tint, float fillAmount);
  // A turned picture that keeps its turn and size: rasterised turned once, then copied upright
  // (the software renderer would turn it again every frame). False when it does not apply.
  // With `onlyIfMade`, only when that texture is in the cache already.
  bool DrawTurnedStill(const engine::DrawItem& item, const Frame& frame, int w, int h, float unitScale,
                       const Letterbox& box, bool onlyIfMade);
  // The texture a prepared object comes to rest at (Prepare): its cache key and size (labels: font
  // px and box), and the tint baked into it.
  struct RestTexture {
    std::string key;
    int width = 0, height = 0;
    bool bakedTint = false;
    Rgba tint;
    int boxWidth = 0, boxHeight = 0;
  };
  using RestTextures = std::unordered_map<const engine::GameObject*, RestTexture>;
  // The object's rest texture while it is in the cache (a picture's of that name, and, when the
  // tint is baked in, of that tint); null otherwise.
  const RestTexture* RestOf(const RestTextures& rests, const engine::GameObject* source, const std::string& picture,
                            Rgba tint) const;
  // A picture of width x height pixels may be drawn from this rest texture (`own`: the object's,
  // not another's of the same picture).
  static bool FitsRest(const RestTexture& rest, float width, float height, bool own);
  static bool IsOwnRest(const RestTextures& rests, const engine::GameObject* source, const RestTexture* rest);
  // A first-seen object whose prepared rest size differs: counted as changing from now on.
  void StartsOnItsWay(DrawnSize& drawn, const RestTexture* rest, int width, bool* changing);
  std::string TextKey(const engine::DrawItem& item, int px, int boxWidth, int boxHeight, int column) const;
  void LogOnce(const std::string& message);

  SDL_Renderer* renderer_;
  std::string error_;
  std::shared_ptr<const engine::PictureCatalogue> catalogue_;
  FontSet fonts_;
  std::string language_ = "en";  // the string table shown (fonts_ picks its CJK face by it)
  PictureRasterizer pictures_;
  TextureCache cache_;
  RoundedClip clipper_;
  bool exactSizes_ = false;
  std::set<std::string> logged_;
  std::vector<SDL_Vertex> vertices_;  // reused between items
  // Frames a picture keeps its size, turn, colour and fill before it is drawn as still (a third
  // of a second at 60 frames a second).
  static constexpr long kSettleFrames = 20;
  static constexpr long kNeverChanged = -1000000;
  struct DrawnSize {
    int width = 0, height = 0;
    float degrees = 0;
    Rgba tint;
    float fill = 1;
    long frame = -2;
    long changedAt = kNeverChanged;
    long since = 0;  // the first of the frames in a row it has been drawn in
    int textureWidth = 0, textureHeight = 0;  // the plain texture last drawn (labels: its font px)
    int textureBoxWidth = 0, textureBoxHeight = 0;  // labels: the box that texture was laid out in
  };
  // A label's box, `width` x `height` px, differs from the one its last texture was laid out in
  // by at most two pixels a side: that texture still shows it.
  static bool SameBoxWithinAPixelOrTwo(const DrawnSize& drawn, int width, int height) {
    return drawn.textureBoxWidth > 0 && std::abs(drawn.textureBoxWidth - width) <= 2 &&
           std::abs(drawn.textureBoxHeight - height) <= 2;
  }
  DrawnSizes drawnSizes_, drawnTexts_;  // pictures' and labels', by object, window runs only
  RestTextures restPictures_, restTexts_;  // by object, from Prepare
  std::unordered_map<std::string, RestTexture> restByPicture_;  // the last prepared of each picture
  bool preparing_ = false;
  long prepared_ = 0;
  RestTexture* recordRest_ = nullptr;  // Prepare: where the texture an item was drawn from goes
  bool settling_ = false;
  std::string assetDir_;
  std::unique_ptr<RasterFileCache> rasterFiles_;
  long frame_ = 0;
  uint64_t trace_ = 0;
  // What the layer holds: the output cleared and the first `count` items of the frames since it
  // was composed drawn, which made the copies `trace` sums up.
  struct Layer {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    size_t count = 0;
    uint64_t trace = 0;
    bool open = false;  // it ends inside a clip's run, held paused by layerClip_
  };
  RoundedClip layerClip_;  // cuts the layer's runs, and keeps the corners of the one it ends in
  Layer layer_;
  size_t layerUsed_ = 0;
};

}  // namespace sdl
