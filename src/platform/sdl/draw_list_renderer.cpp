#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/engine/log.h"
#include "platform/sdl/text_raster.h"
#include "platform/sdl/triangle_clip.h"

namespace sdl {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Vec2;

constexpr int kMaxTextureSide = 4096;
// Half of one 8-bit alpha step, about 0.002: DrawOne skips items at or below it.
constexpr float kInvisible = 0.5f / 255.f;

SDL_Color ToSdl(Color c) {
  const Rgba p = ToRgba(c);
  return {p.r, p.g, p.b, p.a};
}

FillSpec FillOf(const DrawItem& item) {
  FillSpec fill;
  fill.filled = item.imageType == engine::ImageType::Filled;
  fill.method = item.fillMethod;
  fill.amount = item.fillAmount;
  fill.origin = item.fillOrigin;
  fill.clockwise = item.fillClockwise;
  return fill;
}

// Sizes at which a changing picture is rasterised: 16 px, then steps of 2^(1/4).
constexpr float kSizeStep = 1.18921f;
// 16 px, then steps of 2^(1/4).
int SizeStep(float px) {
  // Small sizes go up to the next whole pixel. Above 16, 20 px gives 4 * log2(1.25) = 1.29, so
  // step 2, and 16 * 2^(2/4) = 22.6 becomes 23. The 1e-4 keeps a size already on a step, such as
  // 32, from being pushed to the next one by rounding noise.
  if (px <= 16) return std::max(1, static_cast<int>(std::ceil(px)));
  const float steps = std::ceil(4 * std::log2(px / 16) - 1e-4f);
  return static_cast<int>(std::ceil(16 * std::exp2(steps / 4)));
}

// A texture of `have` pixels drawn at `want` pixels still looks right: made smaller, or larger
// by less than a step.
bool NoMoreThanAStepAbove(int have, float want) { return have > 0 && want > 0 && want <= have * kSizeStep; }

// An upright frame, neither turned nor mirrored: a plain copy can draw it.
bool IsUpright(const Frame& frame) {
  constexpr float kSlant = 1e-3f;
  return !(std::fabs(frame.right.y) > kSlant || std::fabs(frame.up.x) > kSlant || frame.right.x <= 0 ||
           frame.up.y <= 0);
}

// The output pixels the part (u0, v0, u1, v1; v up) of an upright frame covers, its edges rounded
// to whole pixels, as a plain rectangle is copied: x0, y0, x1, y1.
struct PixelEdges {
  int x0, y0, x1, y1;
};
PixelEdges WholePixels(const Frame& frame, const float uv[4], const Letterbox& box) {
  const Vec2 topLeft = box.ToOutput(frame.At(uv[0], uv[3])), bottomRight = box.ToOutput(frame.At(uv[2], uv[1]));
  return {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
          static_cast<int>(std::lround(bottomRight.x)), static_cast<int>(std::lround(bottomRight.y))};
}

// The texture's pixels for the part (u0, v0, u1, v1; v up) of a picture; false when it has none.
bool SourceRect(SDL_Texture* texture, const float uv[4], SDL_Rect* source) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Both edges are rounded on their own, so neighbouring parts of a picture meet on the same
  // pixel. Since v points up and rows run down, v1 gives the top: v from 0.25 to 1 in a texture
  // 100 high gives rows 0 to 75.
  const int x0 = static_cast<int>(std::lround(uv[0] * tw)), x1 = static_cast<int>(std::lround(uv[2] * tw));
  const int y0 = static_cast<int>(std::lround((1 - uv[3]) * th)), y1 = static_cast<int>(std::lround((1 - uv[1]) * th));
  if (x1 <= x0 || y1 <= y0) return false;
  *source = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

// Colour and see-through amount for a plain copy; an opaque texture not faded skips the blend.
void SetCopyTint(SDL_Texture* texture, SDL_Color tint) {
  // These settings stay on the texture after the copy, and cached textures are shared between
  // items, so all three are set before each copy.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, tint.a == 255 && IsOpaqueTexture(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A rectangle of one colour, without an outline (a panel's backdrop).
bool IsPlainRect(const engine::PictureDef& def) {
  return def.kind == engine::PictureDef::Kind::Shape && def.shape == "rect" &&
         (def.outlineWidth <= 0 || def.outline.a <= 0);
}

std::shared_ptr<const engine::PictureCatalogue> LoadCatalogue(const std::string& assetDir, std::string* error) {
  auto catalogue = std::make_shared<engine::PictureCatalogue>();
  // A failed load still returns the catalogue object, so the renderer can keep a reference to it;
  // the pictures it lacks are drawn as placeholders.
  if (!catalogue->LoadAssetDir(assetDir, error)) engine::Debug::LogError(*error);
  return catalogue;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const std::string& assetDir)
    : DrawListRenderer(renderer, assetDir, nullptr) {}

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const std::string& assetDir,
                                   std::shared_ptr<const engine::PictureCatalogue> pictures)
    : renderer_(renderer),
      catalogue_(pictures ? std::move(pictures) : LoadCatalogue(assetDir, &error_)),
      pictures_(*catalogue_, assetDir, fonts_),
      cache_(renderer),
      clipper_(renderer),
      assetDir_(assetDir),
      layerClip_(renderer) {
  if (!fonts_.ok()) {
    error_ = error_.empty() ? fonts_.error() : error_ + "; " + fonts_.error();
    engine::Debug::LogError(fonts_.error());
  }
}

void DrawListRenderer::UseRasterFolder(const std::string& folder) {
  std::vector<std::string> sources{assetDir_ + "/pictures.json"};
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(assetDir_ + "/pictures", ec))
    sources.push_back(entry.path().string());
  std::sort(sources.begin(), sources.end());
  rasterFiles_ = std::make_unique<RasterFileCache>(folder, sources);
}

void DrawListRenderer::LogOnce(const std::string& message) {
  // insert reports true the first time a text is seen, so a problem that recurs every frame gives
  // one warning.
  if (logged_.insert(message).second) engine::Debug::LogWarning(message);
}

void DrawListRenderer::Clear(Color clearColor, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Color clear = ToSdl(clearColor);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  const SDL_Rect area = box.area();
  SDL_RenderFillRect(renderer_, &area);
}

void DrawListRenderer::Draw(const engine::DrawList& list, const Letterbox& box) {
  settling_ = false;
  Clear(list.clearColor, box);
  if (list.textLanguage != language_) {
    language_ = list.textLanguage;
    fonts_.SetLanguage(language_);
  }
  DrawRange(list.items, FirstShownItem(list.items, box), list.items.size(), box, list.clips);
}

size_t DrawListRenderer::FirstShownItem(const std::vector<DrawItem>& items, const Letterbox& box) {
  const SDL_Rect area = box.area();
  for (size_t i = items.size(); i-- > 1;) {
    const DrawItem& item = items[i];
    if (item.kind != DrawItem::Kind::Picture || item.clip >= 0 || ToRgba(item.color).a != 255) continue;
    // Its place first (a few sums), then its picture (a look-up by name), for every item a frame.
    float uv[4];
    if (!FillRect(FillOf(item), uv) || uv[0] > 0 || uv[1] > 0 || uv[2] < 1 || uv[3] < 1) continue;
    const Frame frame = FrameFromCorners(item.corners);
    if (!IsUpright(frame)) continue;
    const PixelEdges edges = WholePixels(frame, uv, box);  // as DrawPlainRect copies it
    if (edges.x0 > area.x || edges.y0 > area.y || edges.x1 < area.x + area.w || edges.y1 < area.y + area.h) continue;
    const engine::PictureDef* def = catalogue_->Find(item.picture);
    if (!def || !IsPlainRect(*def) || ToRgba(def->fill).a != 255) continue;
    if (item.preserveAspect && pictures_.NaturalAspect(item.picture) > 0) continue;
    return i;
  }
  return 0;
}

void DrawListRenderer::DrawItems(const std::vector<DrawItem>& items, const Letterbox& box,
                                 const std::vector<engine::ClipShape>& clips) {
  DrawRange(items, 0, items.size(), box, clips);
}

bool DrawListRenderer::DrawRange(const std::vector<DrawItem>& items, size_t begin, size_t end, const Letterbox& box,
                                 const std::vector<engine::ClipShape>& clips, RoundedClip* resumed,
                                 RoundedClip* pauseIn) {
  const SDL_Rect area = box.area();
  SDL_RenderSetClipRect(renderer_, &area);
  RoundedClip* cutting = nullptr;
  int clip = -1;
  if (resumed && begin > 0) {
    resumed->Resume();
    cutting = resumed;
    clip = items[begin - 1].clip;
  }
  for (size_t i = begin; i < end; ++i) {
    const DrawItem& item = items[i];
    const int wanted = item.clip >= 0 && item.clip < static_cast<int>(clips.size()) ? item.clip : -1;
    if (wanted != clip) {
      if (cutting) cutting->End();
      cutting = nullptr;
      if (wanted >= 0) {
        cutting = pauseIn ? pauseIn : &clipper_;
        cutting->Begin(clips[wanted], box);
      }
      clip = wanted;
    }
    DrawOne(item, box);
  }
  const bool paused = cutting && cutting == pauseIn;
  if (paused) cutting->Pause();
  else if (cutting) cutting->End();
  SDL_RenderSetClipRect(renderer_, nullptr);
  return paused;
}

void DrawListRenderer::DrawOne(const engine::DrawItem& item, const Letterbox& box) {
  switch (item.kind) {
    case DrawItem::Kind::Picture:
      if (item.color.a > kInvisible) DrawPicture(item, box);
      break;
    case DrawItem::Kind::Rect:
      if (item.color.a > kInvisible) DrawFilled(nullptr, FrameFromCorners(item.corners), FillOf(item), item.color, box);
      break;
    case DrawItem::Kind::Text:
      if (item.color.a > kInvisible) DrawText(item, box);
      break;
    case DrawItem::Kind::Line:
      // A line may fade along its length, so it is skipped when both ends are invisible, not just
      // one.
      if (std::max(item.color.a, item.endColor.a) > kInvisible) DrawLine(item, box);
      break;
  }
}

void DrawListRenderer::Prepare(const engine::DrawItem& item, const Letterbox& box) {
  // What is remembered of the object as the screen shows it stays as it was: preparing draws it
  // as it will be, not as it is.
  std::optional<DrawnSize> shownPicture, shownText;
  for (auto [drawn, kept] : {std::pair{&drawnSizes_, &shownPicture}, std::pair{&drawnTexts_, &shownText}})
    if (auto it = drawn->find(item.source); it != drawn->end()) {
      *kept = it->second;
      drawn->erase(it);
    }
  const SDL_Rect nowhere{0, 0, 0, 0};  // every copy is cut away: only the textures are made
  SDL_RenderSetClipRect(renderer_, &nowhere);
  const bool wasSettling = settling_;
  RestTexture rest;
  preparing_ = true;
  recordRest_ = &rest;
  const long madeBefore = cache_.made();
  DrawOne(item, box);
  prepared_ += cache_.made() - madeBefore;
  preparing_ = false;
  recordRest_ = nullptr;
  settling_ = wasSettling;
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawnSizes_.erase(item.source);
  drawnTexts_.erase(item.source);
  if (shownPicture) drawnSizes_[item.source] = *shownPicture;
  if (shownText) drawnTexts_[item.source] = *shownText;
  // The size it will come to rest at, for an object of this screen that grows or shrinks into it.
  if (item.source && !rest.key.empty()) {
    // Objects made while the screen shows (a copy of a prefab) find their picture's by its name.
    if (item.kind != DrawItem::Kind::Text) restByPicture_[item.picture] = rest;
    (item.kind == DrawItem::Kind::Text ? restTexts_ : restPictures_)[item.source] = std::move(rest);
  }
}

const DrawListRenderer::RestTexture* DrawListRenderer::RestOf(const RestTextures& rests,
                                                              const engine::GameObject* source,
                                                              const std::string& picture, Rgba tint) const {
  const auto it = rests.find(source);
  const RestTexture* found = it != rests.end() ? &it->second : nullptr;
  if (!found && !picture.empty())
    if (const auto named = restByPicture_.find(picture); named != restByPicture_.end()) found = &named->second;
  if (!found || !cache_.Contains(found->key)) return nullptr;
  const RestTexture& rest = *found;
  if (!picture.empty() && rest.key.compare(0, picture.size() + 3, "p|" + picture + "|") != 0) return nullptr;
  if (rest.bakedTint && !(rest.tint == tint)) return nullptr;
  return &rest;
}

std::string DrawListRenderer::TextKey(const DrawItem& item, int px, int boxWidth, int boxHeight, int column) const {
  const Rgba rgb = ToRgba(item.color);
  return "t|" + language_ + "|" + std::to_string(px) + "|" + (item.bold ? "b" : "") + (item.outline ? "o" : "") +
         (item.wrap ? "w" : "") + "|" + std::to_string(rgb.r) + "," + std::to_string(rgb.g) + "," +
         std::to_string(rgb.b) + "|" + std::to_string(boxWidth) + "x" + std::to_string(boxHeight) + "|" +
         std::to_string(column) + "|" + item.text;
}

void DrawListRenderer::EndFrame() {
  cache_.EndFrame();
  ++frame_;
  // Objects not drawn in the last frame start afresh (and a freed object's address may come back).
  constexpr long kSweepEvery = 600;
  if (frame_ % kSweepEvery == 0) {
    for (DrawnSizes* drawn : {&drawnSizes_, &drawnTexts_})
      std::erase_if(*drawn, [this](const auto& entry) { return entry.second.frame < frame_ - 1; });
    for (RestTextures* rests : {&restPictures_, &restTexts_})
      std::erase_if(*rests, [this](const auto& entry) { return !cache_.Contains(entry.second.key); });
    std::erase_if(restByPicture_, [this](const auto& entry) { return !cache_.Contains(entry.second.key); });
  }
}

bool DrawListRenderer::Changing(DrawnSizes& drawn, const engine::GameObject* source, int width, int height,
                                float degrees, Rgba tint, float fillAmount) {
  if (!source) return false;
  DrawnSize& last = drawn[source];
  const bool drawnBefore = last.frame >= frame_ - 1;
  const bool changed = drawnBefore && (last.width != width || last.height != height ||
                                       std::fabs(last.degrees - degrees) > 0.01f || !(last.tint == tint) ||
                                       std::fabs(last.fill - fillAmount) > 0.0005f);
  const long changedAt = changed ? frame_ : drawnBefore ? last.changedAt : kNeverChanged;
  if (!drawnBefore) last.since = frame_;
  last.width = width;
  last.height = height;
  last.degrees = degrees;
  last.tint = tint;
  last.fill = fillAmount;
  last.frame = frame_;
  last.changedAt = changedAt;
  // An animation slows down at its turning points (a swing, a pulse) and may stand still for a
  // frame or two: only a picture that has kept still for a while counts as still, so that the
  // animation goes on drawing from the textures it has instead of rasterising each pause.
  const bool changing = changedAt != kNeverChanged && frame_ - changedAt < kSettleFrames;
  if (changing) settling_ = true;
  return changing;
}

bool DrawListRenderer::FitsRest(const RestTexture& rest, float width, float height, bool own) {
  // No larger than it (by more than a step). Another object's (found by the picture's name) must
  // also be of its shape; the object's own is stretched as its scale stretches it (a gift box
  // squashing as it bounces).
  return width <= rest.width * kSizeStep && height <= rest.height * kSizeStep &&
         (own || std::fabs(width * rest.height - height * rest.width) <= 0.02f * rest.width * rest.height);
}

bool DrawListRenderer::IsOwnRest(const RestTextures& rests, const engine::GameObject* source, const RestTexture* rest) {
  const auto it = rests.find(source);
  return rest && it != rests.end() && &it->second == rest;
}

void DrawListRenderer::StartsOnItsWay(DrawnSize& drawn, const RestTexture* rest, int width, bool* changing) {
  // Seen for the first time at another size than the one it was prepared at: on its way there (a
  // panel's first frame, growing in), so drawn as changing rather than rasterised at this size.
  // Preparing draws an object as it will rest, whatever was prepared before under its picture's
  // name (another panel's card of the same shape): its own rest texture is what it makes.
  if (preparing_ || !rest || drawn.since != frame_ || width == rest->width) return;
  drawn.changedAt = frame_;
  *changing = true;
  settling_ = true;
}

bool DrawListRenderer::DrawTurnedStill(const DrawItem& item, const Frame& frame, int w, int h, float unitScale,
                                       const Letterbox& box, bool onlyIfMade) {
  const float fw = frame.width(), fh = frame.height();
  if (fw < 1e-3f || fh < 1e-3f) return false;
  constexpr float kUpright = 1e-3f;
  if (std::fabs(frame.right.y) <= kUpright * fw && frame.right.x > 0) return false;  // DrawUpright's
  if (std::fabs(Vec2::Dot(frame.right, frame.up)) > 1e-3f * fw * fh) return false;      // skewed
  if (frame.right.x * frame.up.y - frame.right.y * frame.up.x < 0) return false;         // mirrored
  // On the output (y down) the picture's right axis is (c, s) and its down axis (-s, c).
  const float theta = std::atan2(frame.right.y, frame.right.x);
  const float c = std::cos(theta), s = -std::sin(theta);
  const float ow = fw * box.scale(), oh = fh * box.scale();
  const int bw = static_cast<int>(std::ceil(std::fabs(c) * ow + std::fabs(s) * oh)) + 2;
  const int bh = static_cast<int>(std::ceil(std::fabs(s) * ow + std::fabs(c) * oh)) + 2;
  if (bw > kMaxTextureSide || bh > kMaxTextureSide) return false;
  char turn[32];
  std::snprintf(turn, sizeof turn, "%.2f", theta * 180.f / engine::kPi);
  const std::string key = "r|" + item.picture + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" + turn;
  if (onlyIfMade && !cache_.Contains(key)) {
    settling_ = true;  // frames go on until it has kept still long enough to be turned once
    return false;
  }
  const TextureCache::Entry& entry = cache_.Get(key, [&] {
    RgbaImage upright, turned(bw, bh);
    std::string why;
    if (!pictures_.Rasterize(item.picture, w, h, unitScale, &upright, &why)) {
      LogOnce(why);
      return RgbaImage();
    }
    // Output pixel -> picture pixel: undo the turn about the centres, then scale to w x h.
    const float sx = w / ow, sy = h / oh, cx = bw / 2.f, cy = bh / 2.f;
    Affine2 map;
    map.a = c * sx;  map.b = s * sx; map.c = w / 2.f - (c * cx + s * cy) * sx;
    map.d = -s * sy; map.e = c * sy; map.f = h / 2.f - (-s * cx + c * cy) * sy;
    const float bounds[4] = {0, 0, static_cast<float>(bw), static_cast<float>(bh)};
    turned.DrawTransformed(upright, map, bounds, engine::Color::White());
    return turned;
  });
  if (!entry.texture) return false;
  const Vec2 centre = box.ToOutput(frame.At(0.5f, 0.5f));
  const SDL_FRect place{std::round(centre.x - bw / 2.f), std::round(centre.y - bh / 2.f), static_cast<float>(bw),
                        static_cast<float>(bh)};
  SetCopyTint(entry.texture, ToSdl(item.color));  // turned: its corners are see-through, so blended
  TraceCopy(entry.texture, nullptr, place);
  SDL_RenderCopyF(renderer_, entry.texture, nullptr, &place);
  return true;
}

void DrawListRenderer::PictureSize(float width, float height, bool exact, int* outWidth, int* outHeight) const {
  float k = 1;
  if (!exact) {
    const float longer = std::max(width, height);
    k = SizeStep(longer) / longer;
  }
  *outWidth = std::clamp(static_cast<int>(std::ceil(width * k - 0.01f)), 1, kMaxTextureSide);
  *outHeight = std::clamp(static_cast<int>(std::ceil(height * k - 0.01f)), 1, kMaxTextureSide);
}

void DrawListRenderer::DrawPicture(const DrawItem& item, const Letterbox& box) {
  Frame frame = FrameFromCorners(item.corners);
  const engine::PictureDef* def = catalogue_->Find(item.picture);
  if (!def) {
    LogOnce("Picture '" + item.picture + "' is not in pictures.json");
    DrawPlaceholder(frame, item.color, box);
    return;
  }
  const float aspect = pictures_.NaturalAspect(item.picture);
  if (item.preserveAspect && aspect > 0) frame = FitAspect(frame, aspect);
  if (IsPlainRect(*def) && DrawPlainRect(item, frame, def->fill, box)) return;
  const float width = frame.width() * box.scale(), height = frame.height() * box.scale();
  if (width < 0.5f || height < 0.5f) return;
  int w, h;
  PictureSize(width, height, true, &w, &h);
  const float degrees = std::atan2(frame.right.y, frame.right.x) * 180.f / engine::kPi;
  const Rgba tint = ToRgba(item.color);
  const FillSpec fill = FillOf(item);
  bool changing =
      !exactSizes_ && Changing(drawnSizes_, item.source, w, h, degrees, tint, fill.filled ? fill.amount : 1);
  if (!exactSizes_ && !changing && item.source) {
    const RestTexture* towards = RestOf(restPictures_, item.source, item.picture, tint);
    if (towards && FitsRest(*towards, width, height, IsOwnRest(restPictures_, item.source, towards)))
      StartsOnItsWay(drawnSizes_[item.source], towards, w, &changing);
  }
  const RestTexture* rest = nullptr;
  if (changing) {
    // Scaled from the texture of the size it comes to rest at when the screen was prepared (a
    // panel growing in) and it is no larger than that; else from the texture it was last drawn
    // from while it is no more than a step larger (a panel shrinking away needs no other); else
    // from a stepped size, so that a whole animation makes a handful of textures at most.
    DrawnSize& drawn = drawnSizes_[item.source];
    rest = RestOf(restPictures_, item.source, item.picture, ToRgba(item.color));
    if (rest && !FitsRest(*rest, width, height, IsOwnRest(restPictures_, item.source, rest))) rest = nullptr;
    if (rest) {
      w = rest->width;
      h = rest->height;
    } else if (NoMoreThanAStepAbove(drawn.textureWidth, width) && NoMoreThanAStepAbove(drawn.textureHeight, height)) {
      w = drawn.textureWidth;
      h = drawn.textureHeight;
    } else {
      PictureSize(width, height, false, &w, &h);
    }
  }
  const float unitScale = w / frame.width();
  if (rest) {
    const TextureCache::Entry& entry = cache_.Get(rest->key, [] { return RgbaImage(); });
    DrawFilled(entry.texture, frame, fill, rest->bakedTint ? engine::Color{1, 1, 1, 1} : item.color, box);
    return;
  }
  if (!exactSizes_ && !changing && !fill.filled) {
    // A turned picture seen only lately may be turning (a level's start sets it going): it is
    // drawn from its upright texture until it has kept its turn a while, unless the turned one
    // is at hand already (prepared).
    const bool settled = preparing_ || !item.source || frame_ - drawnSizes_[item.source].since >= kSettleFrames;
    // Preparing makes both: the upright texture serves while it turns.
    if (DrawTurnedStill(item, frame, w, h, unitScale, box, !settled) && !preparing_) return;
  }
  // A colour (and see-through amount) that stays is put into the texture: a tinted or faded copy
  // is the software renderer's slow path (several times slower than a plain blend). A radial fill
  // that stays is cut into the texture too (the renderer would draw its triangles every frame).
  // Screenshots keep the renderer's own tint and triangles.
  const bool still = !exactSizes_ && !changing;
  const bool bakeTint = still && (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255);
  float fillRect[4];
  const bool bakeFill = still && fill.filled && !FillRect(fill, fillRect);
  std::string key = "p|" + item.picture + "|" + std::to_string(w) + "x" + std::to_string(h);
  if (!bakeTint && !bakeFill && item.source && !exactSizes_) {
    DrawnSize& drawn = drawnSizes_[item.source];
    drawn.textureWidth = w;
    drawn.textureHeight = h;
  }
  if (bakeTint)
    key += "|" + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b) + "," +
           std::to_string(tint.a);
  if (bakeFill)
    key += "|fill " + std::to_string(static_cast<int>(fill.method)) + "," + std::to_string(fill.origin) + "," +
           (fill.clockwise ? "cw," : "ccw,") + std::to_string(std::lround(fill.amount * 1000));
  const TextureCache::Entry& entry = cache_.Get(key, [&] {
    const bool kept = rasterFiles_ && w * h >= RasterFileCache::kMinPixels;
    if (kept)
      if (std::optional<RgbaImage> file = rasterFiles_->Load(key)) return std::move(*file);
    RgbaImage image;
    std::string why;
    if (!pictures_.Rasterize(item.picture, w, h, unitScale, &image, &why)) LogOnce(why);
    if (bakeTint) image.Tint(item.color);
    if (bakeFill) image.KeepInside(FillTriangles(fill));
    if (kept && why.empty()) rasterFiles_->Store(key, image);
    return image;
  });
  if (!entry.texture) {
    DrawPlaceholder(frame, item.color, box);
    return;
  }
  if (recordRest_ && !bakeFill) *recordRest_ = {key, w, h, bakeTint, tint};
  const engine::Color drawTint = bakeTint ? engine::Color::White() : item.color;
  DrawFilled(entry.texture, frame, bakeFill ? FillSpec{} : fill, drawTint, box);
}

bool DrawListRenderer::DrawPlainRect(const DrawItem& item, const Frame& frame, Color fillColour, const Letterbox& box) {
  if (!IsUpright(frame)) return false;  // turned: as any picture
  float uv[4];
  if (!FillRect(FillOf(item), uv)) return false;
  if (uv[2] <= uv[0] || uv[3] <= uv[1]) return true;  // nothing shows
  // Only the part on the output matters, on whole pixels.
  const SDL_Rect area = box.area();
  const PixelEdges edges = WholePixels(frame, uv, box);
  const int x0 = std::max(edges.x0, area.x), y0 = std::max(edges.y0, area.y);
  const int x1 = std::min(edges.x1, area.x + area.w), y1 = std::min(edges.y1, area.y + area.h);
  if (x1 <= x0 || y1 <= y0) return true;
  const int w = x1 - x0, h = y1 - y0;
  // One colour looks the same in any part of a larger texture: a part of the size it shows is
  // copied pixel for pixel, from the texture it comes to rest at when that was prepared and is
  // large enough, else from one of a size rounded up. So it never rasterises at each size a
  // panel passes through, nor takes the software renderer's slow scaled copy.
  constexpr int kRoundUp = 128;
  const auto roundUp = [](int n) { return std::min((n + kRoundUp - 1) / kRoundUp * kRoundUp, kMaxTextureSide); };
  // The rest texture serves whether or not it has the colour put in, as long as it is this one
  // (a panel's tinted backdrop growing in keeps its colour).
  const Rgba tint = ToRgba(item.color);
  const RestTexture* rest = RestOf(restPictures_, item.source, item.picture, tint);
  const bool restFits = rest && rest->width >= w && rest->height >= h;
  const int tw = restFits ? rest->width : roundUp(w), th = restFits ? rest->height : roundUp(h);
  if (w > tw || h > th) return false;
  // A colour that stays is put into the texture, as for any picture (a tinted copy is slow).
  const bool changing = !exactSizes_ && Changing(drawnSizes_, item.source, w, h, 0, tint, 1);
  const bool bakeTint =
      !exactSizes_ && ((restFits && rest->bakedTint) || (!changing && !(tint == Rgba{255, 255, 255, 255})));
  std::string key = "p|" + item.picture + "|" + std::to_string(tw) + "x" + std::to_string(th) + "|plain";
  if (bakeTint)
    key += "|" + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b) + "," +
           std::to_string(tint.a);
  const TextureCache::Entry& entry = cache_.Get(key, [&] {
    return RgbaImage(tw, th, ToRgba(bakeTint ? fillColour * item.color : fillColour));
  });
  if (!entry.texture) return false;
  if (recordRest_) *recordRest_ = {key, tw, th, bakeTint, tint};
  const SDL_Rect source{0, 0, w, h}, dest{x0, y0, w, h};
  SetCopyTint(entry.texture, ToSdl(bakeTint ? Color::White() : item.color));
  TraceCopy(entry.texture, &source, SDL_FRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(w),
                                              static_cast<float>(h)});
  SDL_RenderCopy(renderer_, entry.texture, &source, &dest);
  return true;
}

void DrawListRenderer::DrawText(const DrawItem& item, const Letterbox& box) {
  if (item.text.empty()) return;
  int px = static_cast<int>(std::lround(item.fontSize * box.scale()));
  if (px < 1) return;
  const Frame frame = FrameFromCorners(item.corners);
  float boxWidthF = frame.width() * box.scale(), boxHeightF = frame.height() * box.scale();
  // A label growing or shrinking (a pulsing button's) is rasterised at size steps and scaled
  // when drawn, like a picture, instead of at every pixel size it passes through.
  float drawnScale = 1;
  const float degrees = std::atan2(frame.right.y, frame.right.x) * 180.f / engine::kPi;
  const int column = static_cast<int>(item.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(item.alignment) / 3;     // upper, middle, lower
  int boxWidth = static_cast<int>(std::ceil(boxWidthF - 0.01f));
  int boxHeight = static_cast<int>(std::ceil(boxHeightF - 0.01f));
  if (!exactSizes_ && item.source) {
    bool changing = Changing(drawnTexts_, item.source, px, static_cast<int>(std::ceil(boxWidthF)), degrees,
                             ToRgba(item.color), 1);
    DrawnSize& drawn = drawnTexts_[item.source];
    const RestTexture* rest = RestOf(restTexts_, item.source, "", {});
    if (rest && (px > rest->width * kSizeStep ||
                 rest->key != TextKey(item, rest->width, rest->boxWidth, rest->boxHeight, column)))
      rest = nullptr;  // larger than it, or other words
    if (!changing) StartsOnItsWay(drawn, rest, px, &changing);
    if (changing) {
      // As a picture: from the size it comes to rest at when that was prepared, else from the
      // texture it was last drawn from while it is no more than a step larger, else in steps.
      const bool reuseLast = !rest && NoMoreThanAStepAbove(drawn.textureWidth, static_cast<float>(px));
      const int sized = rest ? rest->width : reuseLast ? drawn.textureWidth : SizeStep(static_cast<float>(px));
      drawnScale = static_cast<float>(sized) / px;
      px = sized;
      boxWidth = rest ? rest->boxWidth : static_cast<int>(std::ceil(boxWidthF * drawnScale - 0.01f));
      boxHeight = rest ? rest->boxHeight : static_cast<int>(std::ceil(boxHeightF * drawnScale - 0.01f));
      // The box, scaled back to the texture's font size, comes out a pixel or two off from frame
      // to frame (a pulsing button's label): the last texture's box is kept, or each of those
      // boxes would be a texture of its own.
      if (reuseLast && SameBoxWithinAPixelOrTwo(drawn, boxWidth, boxHeight)) {
        boxWidth = drawn.textureBoxWidth;
        boxHeight = drawn.textureBoxHeight;
      }
    }
    drawn.textureWidth = px;
    drawn.textureBoxWidth = boxWidth;
    drawn.textureBoxHeight = boxHeight;
  }

  TextStyle style;
  style.px = px;
  style.bold = item.bold;
  style.outline = item.outline;
  style.color = {item.color.r, item.color.g, item.color.b, 1};
  style.align = column;
  const std::string key = TextKey(item, px, boxWidth, boxHeight, column);
  if (recordRest_) *recordRest_ = {key, px, 0, false, {}, boxWidth, boxHeight};
  const TextureCache::Entry& entry = cache_.Get(key, [&] {
    return RenderText(fonts_, item.text, FitText(fonts_, item.text, style, item.wrap, boxWidth, boxHeight).style);
  });
  if (!entry.texture) return;

  // The text block inside the item's rectangle, by alignment (mirrored for right-to-left text); it
  // overflows the rectangle only when even the smallest size does not fit.
  const int placed = IsRightToLeftText(item.text) && column != 1 ? 2 - column : column;
  const float w = frame.width(), h = frame.height();
  const Vec2 ux = w > 1e-4f ? frame.right / w : Vec2{1, 0};
  const Vec2 uy = h > 1e-4f ? frame.up / h : Vec2{-ux.y, ux.x};
  const float tw = entry.width / box.scale() / drawnScale, th = entry.height / box.scale() / drawnScale;
  const float x0 = placed == 0 ? 0 : placed == 2 ? w - tw : (w - tw) / 2;
  const float y0 = row == 0 ? h - th : row == 2 ? 0 : (h - th) / 2;
  const Frame block{frame.origin + ux * x0 + uy * y0, ux * tw, uy * th};
  DrawFilled(entry.texture, block, {}, {1, 1, 1, item.color.a}, box);
}

void DrawListRenderer::DrawLine(const DrawItem& item, const Letterbox& box) {
  std::vector<Vec2> points;
  points.reserve(item.points.size());
  // Points are converted before the strip is built, and the widths are scaled to match, so its
  // geometry is in output pixels.
  for (Vec2 p : item.points) points.push_back(box.ToOutput(p));
  const LineStrip strip = BuildLineStrip(points, item.startWidth * box.scale(), item.endWidth * box.scale());
  if (strip.indices.empty()) return;
  vertices_.clear();
  for (size_t i = 0; i < strip.positions.size(); ++i) {
    const Vec2 p = strip.positions[i];
    vertices_.push_back({{p.x, p.y}, ToSdl(Color::Lerp(item.color, item.endColor, strip.along[i])), {0, 0}});
  }
  // RenderClipped cuts whole triangles and submits them without indices, so the shared corners are
  // written out for each triangle first.
  std::vector<SDL_Vertex> triangles = ExpandIndexed(vertices_, strip.indices);
  RenderClipped(nullptr, triangles);
}

void DrawListRenderer::DrawFilled(SDL_Texture* texture, const Frame& frame, const FillSpec& fill, Color color,
                                  const Letterbox& box) {
  // The order matters: the upright copy is cheapest, the rotated copy comes next, and triangles
  // take whatever is left. A true result means the item is finished, even if nothing had to be
  // shown.
  if (DrawUpright(texture, frame, fill, color, box)) return;
  if (DrawRotated(texture, frame, fill, color, box)) return;
  DrawTriangles(texture, frame, FillTriangles(fill), color, box);
}

bool DrawListRenderer::DrawRotated(SDL_Texture* texture, const Frame& frame, const FillSpec& fill, Color color,
                                   const Letterbox& box) {
  // A turned rectangle (the usual rotated picture) goes through the renderer's own rotated copy,
  // which clips to the screen safely at any size; skewed quads and radial fills use triangles.
  const float w = frame.width(), h = frame.height();
  if (!texture || w < 1e-3f || h < 1e-3f) return false;
  if (std::fabs(Vec2::Dot(frame.right, frame.up)) > 1e-3f * w * h) return false;
  float uv[4];
  if (!FillRect(fill, uv)) return false;
  if (uv[2] <= uv[0] || uv[3] <= uv[1]) return true;
  SDL_Rect source;
  if (!SourceRect(texture, uv, &source)) return true;
  const Vec2 centre = box.ToOutput(frame.At((uv[0] + uv[2]) / 2, (uv[1] + uv[3]) / 2));
  const float dw = w * (uv[2] - uv[0]) * box.scale(), dh = h * (uv[3] - uv[1]) * box.scale();
  const SDL_FRect dest{centre.x - dw / 2, centre.y - dh / 2, dw, dh};
  // Reference y points up and SDL's down: a counter-clockwise turn is a negative SDL angle. A
  // frame whose up is clockwise from its right is mirrored.
  const double angle = -std::atan2(frame.right.y, frame.right.x) * 180.0 / engine::kPi;
  const bool mirrored = frame.right.x * frame.up.y - frame.right.y * frame.up.x < 0;
  SetCopyTint(texture, ToSdl(color));
  TraceCopy(texture, &source, dest, angle, mirrored ? 1 : 0);
  SDL_RenderCopyExF(renderer_, texture, &source, &dest, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  return true;
}

bool DrawListRenderer::DrawUpright(SDL_Texture* texture, const Frame& frame, const FillSpec& fill, Color color,
                                   const Letterbox& box) {
  if (!IsUpright(frame)) return false;
  float uv[4];
  if (!FillRect(fill, uv)) return false;
  if (uv[2] <= uv[0] || uv[3] <= uv[1]) return true;  // nothing shows
  const Vec2 topLeft = box.ToOutput(frame.At(uv[0], uv[3]));
  const Vec2 bottomRight = box.ToOutput(frame.At(uv[2], uv[1]));
  const SDL_FRect dest{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  const SDL_Color tint = ToSdl(color);
  if (!texture) {
    SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    Trace(&tint, sizeof tint);
    TraceCopy(nullptr, nullptr, dest);
    SDL_RenderFillRectF(renderer_, &dest);
    return true;
  }
  SDL_Rect source;
  if (!SourceRect(texture, uv, &source)) return true;
  SDL_FRect place = dest;
  if (std::fabs(dest.w - source.w) < 0.01f && std::fabs(dest.h - source.h) < 0.01f) {
    // Pixel for pixel (labels, mostly): on whole pixels, or filtering would blur it.
    place.x = std::round(dest.x);
    place.y = std::round(dest.y);
  } else if (!exactSizes_ && std::fabs(dest.w - source.w) < 1 && std::fabs(dest.h - source.h) < 1) {
    // In a window, within a pixel of the texture's own size: copied pixel for pixel too, which
    // spares the software renderer a scaled blend (several times slower). Screenshots stay exact.
    place = {std::round(dest.x + (dest.w - source.w) / 2), std::round(dest.y + (dest.h - source.h) / 2),
             static_cast<float>(source.w), static_cast<float>(source.h)};
  }
  const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const bool scaled = std::fabs(place.w - source.w) >= 0.01f || std::fabs(place.h - source.h) >= 0.01f;
  if (!exactSizes_ && scaled && plainTint && CopyScaledInParts(texture, source, place)) return true;
  SetCopyTint(texture, tint);
  TraceCopy(texture, &source, place);
  SDL_RenderCopyF(renderer_, texture, &source, &place);
  return true;
}

bool DrawListRenderer::CopyScaledInParts(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& place) {
  const SDL_Rect* band = cache_.OpaqueBandOf(texture);
  SDL_Rect inside;
  if (!band || !SDL_IntersectRect(band, &source, &inside) || 4L * inside.w * inside.h < 1L * source.w * source.h)
    return false;
  // Source and output edges of the three columns and rows, the output's on whole pixels so that
  // the parts meet without a gap or an overlap.
  const float kx = place.w / source.w, ky = place.h / source.h;
  const int sx[4] = {source.x, inside.x, inside.x + inside.w, source.x + source.w};
  const int sy[4] = {source.y, inside.y, inside.y + inside.h, source.y + source.h};
  int dx[4], dy[4];
  for (int i = 0; i < 4; ++i) {
    dx[i] = static_cast<int>(std::lround(place.x + (sx[i] - source.x) * kx));
    dy[i] = static_cast<int>(std::lround(place.y + (sy[i] - source.y) * ky));
  }
  const auto copy = [&](int x0, int x1, int y0, int y1, SDL_BlendMode blend) {  // column and row indices
    const SDL_Rect from{sx[x0], sy[y0], sx[x1] - sx[x0], sy[y1] - sy[y0]};
    const SDL_Rect to{dx[x0], dy[y0], dx[x1] - dx[x0], dy[y1] - dy[y0]};
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    SDL_SetTextureBlendMode(texture, blend);
    TraceCopy(texture, &from, SDL_FRect{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w),
                                        static_cast<float>(to.h)});
    SDL_RenderCopy(renderer_, texture, &from, &to);
  };
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  copy(1, 2, 1, 2, SDL_BLENDMODE_NONE);   // the opaque inside
  copy(0, 3, 0, 1, SDL_BLENDMODE_BLEND);  // the rows above and below it, whole
  copy(0, 3, 2, 3, SDL_BLENDMODE_BLEND);
  copy(0, 1, 1, 2, SDL_BLENDMODE_BLEND);  // and the columns beside it
  copy(2, 3, 1, 2, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return true;
}

void DrawListRenderer::DrawTriangles(SDL_Texture* texture, const Frame& frame, const std::vector<Vec2>& uv, Color color,
                                     const Letterbox& box) {
  if (uv.empty()) return;
  if (texture) {
    // The tint goes in the vertices; a modulation left from a plain copy must not apply twice.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  const SDL_Color tint = ToSdl(color);
  vertices_.clear();
  for (Vec2 t : uv) {
    const Vec2 p = box.ToOutput(frame.At(t.x, t.y));
    // SDL counts texture rows from the top, so v is turned over: t.y = 1, the top of the picture,
    // becomes 0.
    vertices_.push_back({{p.x, p.y}, tint, {t.x, 1 - t.y}});
  }
  RenderClipped(texture, vertices_);
}

void DrawListRenderer::RenderClipped(SDL_Texture* texture, std::vector<SDL_Vertex>& triangles) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
  ClipTrianglesToRect(triangles, static_cast<float>(w), static_cast<float>(h));
  if (triangles.empty()) return;
  Trace(&texture, sizeof texture);
  Trace(triangles.data(), triangles.size() * sizeof(SDL_Vertex));
  SDL_RenderGeometry(renderer_, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

// Takes its alpha from the item, so it fades along with the picture it replaces, and needs no
// texture that could be missing in turn.
void DrawListRenderer::DrawPlaceholder(const Frame& frame, Color color, const Letterbox& box) {
  // Loud on purpose: a missing picture should be noticed on screen, not only in the log.
  DrawFilled(nullptr, frame, {}, {1, 0, 1, 0.8f * color.a}, box);
}

}  // namespace sdl
