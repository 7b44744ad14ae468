/*
 * Makes a texture when its key is not held, stamps the entry with the current frame number on
 * every request, and lets EndFrame advance that number and drop entries whose stamp is too old.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>

namespace sdl {

TextureCache::~TextureCache() {
  for (auto& entry : entries_) Free(entry.second);
}

void TextureCache::Free(const Entry& entry) {
  if (!entry.texture) return;
  // The band goes with its texture, since a later texture may get the same address and would
  // inherit a wrong rectangle.
  bands_.erase(entry.texture);
  SDL_DestroyTexture(entry.texture);
}

const SDL_Rect* TextureCache::OpaqueBandOf(SDL_Texture* texture) const {
  const auto it = bands_.find(texture);
  return it != bands_.end() ? &it->second : nullptr;
}

const TextureCache::Entry& TextureCache::Get(const std::string& key, const std::function<RgbaImage()>& make) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const RgbaImage image = make();
    ++made_;
    Entry entry;
    entry.texture = image.ToTexture(renderer_);
    entry.width = image.width();
    entry.height = image.height();
    if (entry.texture && !IsOpaqueTexture(entry.texture) &&
        std::min(entry.width, entry.height) >= kMinBandedSide) {
      const SDL_Rect band = image.OpaqueBand();
      if (4L * band.w * band.h >= static_cast<long>(entry.width) * entry.height) bands_[entry.texture] = band;
    }
    it = entries_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 0 survives until frame_ reaches 601; a failed one asked for
    // every frame is not retried.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Free(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdl
