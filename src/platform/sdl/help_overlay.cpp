/*
 * Builds the help card as a plain list of draw items, ordered from back to front: a shade over the
 * whole view, the card, its title, then one text per line. It keeps no state, so each call returns
 * a fresh list.
 */
#include "platform/sdl/help_overlay.h"

namespace sdl {
namespace {

using engine::DrawItem;
using engine::Vec2;

// Corners run lower left, upper left, upper right, lower right, since y grows upwards here.
void SetBox(DrawItem& item, Vec2 lo, Vec2 hi) {
  item.corners[0] = lo;
  item.corners[1] = {lo.x, hi.y};
  item.corners[2] = hi;
  item.corners[3] = {hi.x, lo.y};
}

}  // namespace

std::vector<DrawItem> HelpOverlayItems() {
  static const char* const kLines[] = {
      "Left mouse button: one finger",
      "Ctrl + drag: pinch (a second finger, mirrored)",
      "Ctrl + Shift + drag: two-finger drag",
      "Right click: pin a finger there; right click it again to lift it",
      "S: shake",
      "Arrow keys: tilt the phone",
      "R: landscape / portrait",
      "F11: full screen",
      "H or Esc: close this help",
  };
  std::vector<DrawItem> items;
  DrawItem shade;
  shade.kind = DrawItem::Kind::Rect;
  shade.color = {0, 0, 0, 0.55f};
  SetBox(shade, {-4000, -4000}, {5080, 5920});  // past every edge of a window of any shape
  items.push_back(shade);

  DrawItem card;
  card.kind = DrawItem::Kind::Rect;
  card.color = {0.12f, 0.14f, 0.22f, 0.95f};
  SetBox(card, {60, 560}, {1020, 1420});
  items.push_back(card);

  DrawItem title;
  title.kind = DrawItem::Kind::Text;
  title.text = "Desktop controls";
  title.fontSize = 56;
  title.bold = true;
  title.color = {1, 0.85f, 0.3f, 1};
  SetBox(title, {100, 1310}, {980, 1400});
  items.push_back(title);

  // Rows are 80 high and go down from 1290: nine lines end at 570, just above the card's lower
  // edge at 560. A tenth would need a taller card.
  float top = 1290;
  for (const char* line : kLines) {
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text = line;
    text.fontSize = 34;
    text.alignment = engine::TextAlign::MiddleLeft;
    text.color = {1, 1, 1, 1};
    SetBox(text, {100, top - 80}, {980, top});
    items.push_back(text);
    top -= 80;
  }
  return items;
}

}  // namespace sdl
