// The draw list: what each active object shows, in drawing order, in reference screen units.
// Colours carry the graphic's own colour, its tint (a button's look) and the alpha of every
// CanvasGroup above it. Nothing that cannot be seen is listed: alpha 0, or a rectangle scaled flat.
#include "platform/engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"

namespace engine {

namespace {

float GroupAlpha(const GameObject& o) {
  float a = 1;
  for (const GameObject* p = &o; p; p = p->parent())
    if (const CanvasGroup* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
  return a;
}

float QuadArea(const Vec2 q[4]) {
  float twice = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = q[i], b = q[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

constexpr float kMinArea = 1e-3f;  // square screen pixels

// Screen pixels per local unit of the object, measured along its y axis (how big its text looks).
float OnScreenScale(const GameObject& o) {
  const Mat4 m = o.transform()->LocalToWorld();
  return Vec2::Distance(WorldToScreen(o, m.MultiplyPoint({0, 0, 0})), WorldToScreen(o, m.MultiplyPoint({0, 1, 0})));
}

// Screen pixels per world unit near a world point (1 under an overlay canvas, the camera's
// pixels per unit otherwise).
float PixelsPerWorldUnit(const GameObject& o, Vec3 near) {
  return Vec2::Distance(WorldToScreen(o, near), WorldToScreen(o, near + Vec3{0, 1, 0}));
}

Color Faded(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

bool StartGraphicItem(const GameObject& o, const Graphic& g, float groupAlpha, DrawItem& item) {
  item.source = &o;
  item.color = Faded(g.color * g.tint, groupAlpha);
  if (item.color.a <= 0) return false;
  ScreenCorners(o, item.corners);
  return QuadArea(item.corners) >= kMinArea;
}

void AddImage(const GameObject& o, const Image& image, float groupAlpha, DrawList& out) {
  DrawItem item;
  if (!StartGraphicItem(o, image, groupAlpha, item)) return;
  item.kind = image.sprite.empty() ? DrawItem::Kind::Rect : DrawItem::Kind::Picture;
  item.picture = image.sprite.name;
  item.preserveAspect = image.preserveAspect;
  item.imageType = image.type;
  item.fillMethod = image.fillMethod;
  item.fillAmount = Clamp(image.fillAmount, 0, 1);
  item.fillOrigin = image.fillOrigin;
  item.fillClockwise = image.fillClockwise;
  if (item.imageType == ImageType::Filled && item.fillAmount <= 0) return;
  out.items.push_back(std::move(item));
}

void AddText(const GameObject& o, const Text& text, float groupAlpha, DrawList& out) {
  if (text.text.empty()) return;
  DrawItem item;
  if (!StartGraphicItem(o, text, groupAlpha, item)) return;
  item.kind = DrawItem::Kind::Text;
  item.text = text.text;
  item.fontSize = text.fontSize * OnScreenScale(o);
  if (item.fontSize <= 0) return;
  item.alignment = text.alignment;
  item.bold = text.bold;
  item.wrap = text.wrap;
  item.outline = text.outline;
  out.items.push_back(std::move(item));
}

void AddLine(const GameObject& o, const LineRenderer& line, float groupAlpha, DrawList& out) {
  if (line.positions.size() < 2) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Line;
  item.source = &o;
  item.color = Faded(line.startColor, groupAlpha);
  item.endColor = Faded(line.endColor, groupAlpha);
  if (item.color.a <= 0 && item.endColor.a <= 0) return;
  const Mat4 m = o.transform()->LocalToWorld();
  Vec3 firstWorld;
  item.points.reserve(line.positions.size());
  for (size_t i = 0; i < line.positions.size(); ++i) {
    const Vec3 world = line.useWorldSpace ? line.positions[i] : m.MultiplyPoint(line.positions[i]);
    if (i == 0) firstWorld = world;
    item.points.push_back(WorldToScreen(o, world));
  }
  // Widths are world units whatever the space of the points, as engines draw them.
  const float ppu = PixelsPerWorldUnit(o, firstWorld);
  item.startWidth = line.startWidth * ppu;
  item.endWidth = line.endWidth * ppu;
  if (item.startWidth <= 0 && item.endWidth <= 0) return;
  // The corners bound the points (for culling and debugging; the line is drawn from `points`).
  Vec2 lo = item.points.front(), hi = lo;
  for (const Vec2& p : item.points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  item.corners[0] = lo;
  item.corners[1] = {lo.x, hi.y};
  item.corners[2] = hi;
  item.corners[3] = {hi.x, lo.y};
  out.items.push_back(std::move(item));
}

void AddConfetti(const GameObject& o, const ConfettiBurst& burst, float groupAlpha, DrawList& out) {
  const float alpha = burst.alpha() * groupAlpha;
  if (alpha <= 0) return;
  for (const ConfettiBurst::Piece& p : burst.pieces()) {
    DrawItem item;
    item.kind = DrawItem::Kind::Rect;
    item.source = &o;
    item.color = Faded(p.color, alpha);
    if (item.color.a <= 0) continue;
    const float c = std::cos(p.rot * kDeg2Rad), s = std::sin(p.rot * kDeg2Rad);
    const Vec2 ax = Vec2{c, s} * (p.size.x / 2), ay = Vec2{-s, c} * (p.size.y / 2);
    item.corners[0] = p.pos - ax - ay;
    item.corners[1] = p.pos - ax + ay;
    item.corners[2] = p.pos + ax + ay;
    item.corners[3] = p.pos + ax - ay;
    if (QuadArea(item.corners) < kMinArea) continue;
    out.items.push_back(std::move(item));
  }
}

// The mask that clips an object: the nearest enabled RoundedRectMask on it or above it, unless a
// DrawOutsideMask comes first.
const GameObject* MaskOf(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (const auto* out = p->GetComponent<DrawOutsideMask>(); out && out->enabled()) return nullptr;
    if (const auto* mask = p->GetComponent<RoundedRectMask>(); mask && mask->enabled()) return p;
  }
  return nullptr;
}

ClipShape ClipOf(const GameObject& maskObject) {
  const RoundedRectMask& mask = *maskObject.GetComponent<RoundedRectMask>();
  Vec2 corners[4];
  ScreenCorners(maskObject, corners);
  ClipShape clip{corners[0], corners[0], 0};
  for (const Vec2& c : corners) {
    clip.min = {std::min(clip.min.x, c.x), std::min(clip.min.y, c.y)};
    clip.max = {std::max(clip.max.x, c.x), std::max(clip.max.y, c.y)};
  }
  const float scale = OnScreenScale(maskObject);
  clip.min += mask.padding * scale;
  clip.max -= mask.padding * scale;
  clip.max = {std::max(clip.max.x, clip.min.x), std::max(clip.max.y, clip.min.y)};
  const float half = std::min(clip.max.x - clip.min.x, clip.max.y - clip.min.y) / 2;
  clip.radius = std::clamp(mask.cornerRadius * scale, 0.f, half);
  return clip;
}

// The clip of each mask met so far, by its object (few masks: a short list).
using MaskClips = std::vector<std::pair<const GameObject*, int>>;

// `shown`: the object is on screen (for a preview, inside the previewed tree).
void AddObject(const GameObject* o, bool shown, DrawList& out, MaskClips& masks) {
  if (!shown || o->isDestroying()) return;
  const float groupAlpha = GroupAlpha(*o);
  if (groupAlpha <= 0) return;
  const size_t first = out.items.size();
  for (const auto& c : o->components()) {
    if (!c->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) AddImage(*o, *image, groupAlpha, out);
    else if (const auto* text = dynamic_cast<const Text*>(c.get())) AddText(*o, *text, groupAlpha, out);
    else if (const auto* line = dynamic_cast<const LineRenderer*>(c.get())) AddLine(*o, *line, groupAlpha, out);
    else if (const auto* burst = dynamic_cast<const ConfettiBurst*>(c.get())) AddConfetti(*o, *burst, groupAlpha, out);
  }
  if (out.items.size() == first) return;
  const GameObject* mask = MaskOf(*o);
  if (!mask) return;
  auto known = std::find_if(masks.begin(), masks.end(), [&](const auto& e) { return e.first == mask; });
  if (known == masks.end()) {
    out.clips.push_back(ClipOf(*mask));
    known = masks.insert(masks.end(), {mask, static_cast<int>(out.clips.size()) - 1});
  }
  for (size_t i = first; i < out.items.size(); ++i) out.items[i].clip = known->second;
}

void AddTree(const GameObject* o, DrawList& out, MaskClips& masks, bool withHidden) {
  if (!o->activeSelf() && !withHidden) return;
  AddObject(o, true, out, masks);
  for (const GameObject* child : o->children()) AddTree(child, out, masks, withHidden);
}

}  // namespace

bool ClipShape::Contains(Vec2 p) const {
  if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
  // Distance past the straight edges towards the nearest corner's centre.
  const float dx = std::max({min.x + radius - p.x, p.x - (max.x - radius), 0.f});
  const float dy = std::max({min.y + radius - p.y, p.y - (max.y - radius), 0.f});
  return dx * dx + dy * dy <= radius * radius;
}

void BuildDrawList(Scene& scene, DrawList& out) {
  out.items.clear();
  const TextService* texts = scene.services().texts;
  out.textLanguage = texts ? texts->languageCode() : "en";
  out.clips.clear();
  MaskClips masks;
  const ScreenGeometry& screen = scene.screen();
  out.viewMin = screen.viewMin;
  out.viewMax = screen.viewMax;
  out.windowWidth = screen.shape.width;
  out.windowHeight = screen.shape.height;
  static thread_local std::vector<GameObject*> order;
  CollectDrawOrder(scene, order);
  for (const GameObject* o : order) AddObject(o, o->activeInHierarchy(), out, masks);
}

void BuildDrawListOf(const GameObject& root, DrawList& out, bool withHidden) {
  out.items.clear();
  out.clips.clear();
  MaskClips masks;
  AddObject(&root, true, out, masks);
  for (const GameObject* child : root.children()) AddTree(child, out, masks, withHidden);
}

}  // namespace engine
