#include "platform/engine/rect_layout.h"

#include "platform/engine/game_object.h"

namespace engine {

namespace {

void LayOutUnder(GameObject& parent, const SafeInsets* insets) {
  const Transform& pt = *parent.transform();
  // A parent without a rectangle is a point: anchors then only keep the offset from it.
  const Vec2 size = pt.hasRect() ? pt.size() : Vec2{};
  const Vec2 min{-pt.pivot().x * size.x, -pt.pivot().y * size.y};
  for (GameObject* child : parent.children()) {
    Transform& t = *child->transform();
    if (t.hasAnchors()) {
      if (t.insideSafeArea() && insets)
        t.LayOutAgainst(min + Vec2{insets->left, insets->bottom},
                        size - Vec2{insets->left + insets->right, insets->bottom + insets->top});
      else
        t.LayOutAgainst(min, size);
    }
    LayOutUnder(*child, nullptr);
  }
}

}  // namespace

void LayOutCanvasTree(GameObject& canvas, const SafeInsets& insets) { LayOutUnder(canvas, &insets); }

}  // namespace engine
