// Textures made from pictures and labels, kept by a key describing exactly what they show (name and
// pixel size, or string, size and style). An entry that no frame has used for a while is freed;
// failures are remembered like successes so a broken picture is not rebuilt every frame.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/sdl/rgba_image.h"

namespace sdl {

class TextureCache {
 public:
  static constexpr long kKeepFrames = 600;  // unused this many drawn frames: freed (10 s at 60 fps)

  struct Entry {
    SDL_Texture* texture = nullptr;  // null: making it failed
    int width = 0, height = 0;
    long lastUsed = 0;
  };
  // Pictures this large and larger, not opaque throughout, keep the opaque rectangle inside them.
  static constexpr int kMinBandedSide = 64;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for `key`, made from `make`'s image the first time it is asked for.
  const Entry& Get(const std::string& key, const std::function<RgbaImage()>& make);
  // Ends a frame: frees what has not been used lately.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  bool Contains(const std::string& key) const { return entries_.count(key) != 0; }
  // Textures made so far (each one a picture or label rasterised).
  long made() const { return made_; }
  // The opaque rectangle inside a texture of this cache (RgbaImage::OpaqueBand), when it covers a
  // quarter of it or more; null otherwise. A scaled copy draws it without blending.
  const SDL_Rect* OpaqueBandOf(SDL_Texture* texture) const;

 private:
  void Free(const Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<SDL_Texture*, SDL_Rect> bands_;
  long frame_ = 0;
  long made_ = 0;
};

}  // namespace sdl
