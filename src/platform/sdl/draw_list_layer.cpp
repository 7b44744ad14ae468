// The window's static layer. While a balance swings, the items before it (the screen's and the
// level's backgrounds, the buttons) are the same frame after frame, and in software drawing their
// blends cost most of a frame. They are composed once into a texture of the output's size; a
// frame that starts with them copies that texture and draws only the rest.
//
// Equal items do not always make equal pixels: a picture that has just kept still is drawn from
// another texture (at its exact size) than while it was changing. So a frame that reuses the
// layer first goes over its items with every copy cut away, as drawing them would, and sums up
// the copies they would make (their textures, places and tints): only the same sum reuses it.
#include <algorithm>
#include <cstring>

#include "platform/sdl/draw_list_renderer.h"

namespace sdl {
namespace {

using engine::DrawItem;
using engine::DrawList;

// How many leading items of `list` are as in `previous`, cut to the same clips.
size_t SamePrefix(const DrawList& list, const DrawList& previous) {
  if (!(list.clearColor == previous.clearColor) || list.textLanguage != previous.textLanguage ||
      !(list.viewMin == previous.viewMin) || !(list.viewMax == previous.viewMax))
    return 0;
  const size_t most = std::min(list.items.size(), previous.items.size());
  size_t same = 0;
  while (same < most && list.items[same] == previous.items[same]) {
    const int clip = list.items[same].clip;
    if (clip >= 0) {
      const bool known = clip < static_cast<int>(list.clips.size()) && clip < static_cast<int>(previous.clips.size());
      if (!known || !(list.clips[clip] == previous.clips[clip])) break;
    }
    ++same;
  }
  return same;
}

}  // namespace

DrawListRenderer::~DrawListRenderer() {
  if (layer_.texture) SDL_DestroyTexture(layer_.texture);
}

void DrawListRenderer::Trace(const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < bytes; ++i) trace_ = (trace_ ^ p[i]) * 1099511628211ull;  // FNV-1a
}

void DrawListRenderer::TraceCopy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, double angle,
                                 int flip) {
  struct {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect dest;
    double angle;
    int flip;
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
  } copy;
  std::memset(&copy, 0, sizeof copy);  // the padding too
  copy.texture = texture;
  if (source) copy.source = *source;
  copy.dest = dest;
  copy.angle = angle;
  copy.flip = flip;
  if (texture) {
    SDL_GetTextureBlendMode(texture, &copy.blend);
    SDL_GetTextureColorMod(texture, &copy.r, &copy.g, &copy.b);
    SDL_GetTextureAlphaMod(texture, &copy.a);
  }
  Trace(&copy, sizeof copy);
}

void DrawListRenderer::PassOver(const std::vector<DrawItem>& items, size_t begin, size_t end, const Letterbox& box) {
  const SDL_Rect nowhere{0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &nowhere);
  for (size_t i = begin; i < end; ++i) DrawOne(items[i], box);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* DrawListRenderer::LayerTexture(const Letterbox& box) {
  if (layer_.texture && layer_.width == box.outputWidth() && layer_.height == box.outputHeight()) return layer_.texture;
  if (layer_.texture) SDL_DestroyTexture(layer_.texture);
  layer_ = {};
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  // The window's own pixel format, so that blending into the layer rounds as blending into the
  // window does.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
  layer_.texture = SDL_CreateTexture(renderer_, format,
                                     SDL_TEXTUREACCESS_TARGET, box.outputWidth(), box.outputHeight());
  if (!layer_.texture) return nullptr;
  SDL_SetTextureBlendMode(layer_.texture, SDL_BLENDMODE_NONE);
  layer_.width = box.outputWidth();
  layer_.height = box.outputHeight();
  return layer_.texture;
}

namespace {

// A list from its first shown item on (FirstShownItem).
DrawList FromItem(const DrawList& list, size_t first) {
  DrawList shown = list;
  shown.items.erase(shown.items.begin(), shown.items.begin() + static_cast<std::ptrdiff_t>(first));
  return shown;
}

}  // namespace

void DrawListRenderer::DrawReusingLayer(const DrawList& list, const DrawList& previous, const Letterbox& box) {
  // Under a backdrop that hides all before it, the lists are compared and drawn from there.
  if (const size_t first = FirstShownItem(list.items, box); first > 0) {
    DrawReusingLayer(FromItem(list, first), FromItem(previous, FirstShownItem(previous.items, box)), box);
    return;
  }
  settling_ = false;
  if (list.textLanguage != language_) {
    language_ = list.textLanguage;
    fonts_.SetLanguage(language_);
  }
  const size_t same = SamePrefix(list, previous);
  SDL_Texture* texture = same > 0 ? LayerTexture(box) : nullptr;
  bool reuse = false;
  if (texture && layer_.count > 0 && same >= layer_.count) {
    trace_ = 0;
    PassOver(list.items, 0, layer_.count, box);
    reuse = trace_ == layer_.trace;
  }
  if (texture && (!reuse || same > layer_.count)) {
    // Composed anew, or the items after it kept still too: drawn into it on top.
    SDL_SetRenderTarget(renderer_, texture);
    if (!reuse) {
      Clear(list.clearColor, box);
      layer_.count = 0;
      layer_.open = false;
      trace_ = 0;
    }
    // A clip's run the layer ends in is paused there, its corners not put back: a frame goes on
    // with it from the kept corners as if it had drawn the run whole.
    layer_.open = DrawRange(list.items, layer_.count, same, box, list.clips, layer_.open ? &layerClip_ : nullptr,
                            &layerClip_);
    layer_.count = same;
    layer_.trace = trace_;
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  if (texture) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    layerUsed_ = layer_.count;
  } else {
    layer_.count = 0;
    layerUsed_ = 0;
    Clear(list.clearColor, box);
  }
  DrawRange(list.items, layerUsed_, list.items.size(), box, list.clips,
            layerUsed_ > 0 && layer_.open ? &layerClip_ : nullptr);
}

}  // namespace sdl
