#include "platform/sdl/texture_cache.h"

namespace sdl {

TextureCache::~TextureCache() {
  for (auto& entry : entries_)
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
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
    it = entries_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdl
