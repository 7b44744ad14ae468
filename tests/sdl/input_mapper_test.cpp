// SDL events to engine input, replayed frame by frame from tables.
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/screen.h"
#include "platform/sdl/input_mapper.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Builds a mouse button event from zeroed memory, so fields not set here stay 0. Positions are
// window points with y down. `which` tells the source apart: 0 stands for an ordinary mouse, while
// SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
SDL_Event LeftDown(int x, int y, Uint32 which = 0) { return MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y, which); }
SDL_Event LeftUp(int x, int y, Uint32 which = 0) { return MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y, which); }
SDL_Event RightClick(int x, int y) { return MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y); }
SDL_Event RightRelease(int x, int y) { return MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x, y); }

// Carries a position but no button state, so whether a motion counts as a drag depends on the
// button events sent before it.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// The modifier field stays zero, so the cases hold Ctrl or Shift by sending their own Press first
// and a Release later. `repeat` marks the events a held key keeps sending.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
SDL_Event Press(SDL_Keycode key, bool repeat = false) { return Key(SDL_KEYDOWN, key, repeat); }
SDL_Event Release(SDL_Keycode key) { return Key(SDL_KEYUP, key); }

// Unlike the mouse helpers, this takes fractions of the window, still with y down: (0.5, 0.25) in
// a 1080 x 1920 window is window point (540, 480), or reference (540, 1440). Fingers share one
// touch device, so `id` alone tells them apart; it is SDL's id, not the engine's small one.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The event's data1 and data2 stay 0; a size change needs them filled in by the caller.
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Takes the reading in m/s², SDL's unit, with SDL's sign. The engine wants g with the sign turned:
// half of standard gravity on x and minus one on z become (-0.5, 0, 1).
SDL_Event Sensor(float x, float y, float z) {
  SDL_Event e{};
  e.type = SDL_SENSORUPDATE;
  e.sensor.data[0] = x;
  e.sensor.data[1] = y;
  e.sensor.data[2] = z;
  return e;
}

// One frame: its events, then what the engine sees (raw fingers down, acceleration, orientation).
struct Frame {
  std::vector<SDL_Event> events;
  // This is the complete set of fingers held at the end of the frame, so an empty map claims that
  // none is down.
  std::map<int, Vec2> fingers;
  // Both defaults describe an upright device at rest, so a case that leaves them out still checks
  // that no tilt, shake or turn is left over.
  Vec3 acceleration = engine::Input::kRestAcceleration;
  engine::DeviceOrientation orientation = engine::DeviceOrientation::Portrait;
};

// A case's frames run through one mapper, so held keys, pinned fingers and orientation carry over
// from frame to frame. Nothing carries over to the next case.
struct Case {
  std::string name;
  std::vector<Frame> frames;
};

// The window is 1080 x 1920 points here, so window (x, y) is reference (x, 1920 - y).
const Case kCases[] = {
    {"mouse down, move and up drive finger 0",
     {{{LeftDown(100, 1820)}, {{0, {100, 100}}}},
      {{Motion(200, 1720)}, {{0, {200, 200}}}},
      {{LeftUp(200, 1720)}, {}}}},
    {"mouse motion without a button touches nothing", {{{Motion(300, 300)}, {}}}},
    {"mouse events made from touches are dropped, the touch counts once",
     {{{Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f), LeftDown(540, 960, SDL_TOUCH_MOUSEID)}, {{1, {540, 960}}}},
      {{Finger(SDL_FINGERMOTION, 55, 0.5f, 0.25f), Motion(540, 480, SDL_TOUCH_MOUSEID)}, {{1, {540, 1440}}}},
      {{Finger(SDL_FINGERUP, 55, 0.5f, 0.25f), LeftUp(540, 480, SDL_TOUCH_MOUSEID)}, {}}}},
    {"real touches take the smallest free ids from 1",
     {{{Finger(SDL_FINGERDOWN, 900, 0.1f, 0.5f), Finger(SDL_FINGERDOWN, 901, 0.9f, 0.5f)}, {{1, {108, 960}}, {2, {972, 960}}}},
      {{Finger(SDL_FINGERUP, 900, 0.1f, 0.5f)}, {{2, {972, 960}}}},
      {{Finger(SDL_FINGERDOWN, 902, 0.5f, 1.0f)}, {{1, {540, 0}}, {2, {972, 960}}}}}},
    {"ctrl-drag adds a second finger mirrored around the press point",
     {{{Press(SDLK_LCTRL), LeftDown(540, 960)}, {{0, {540, 960}}, {1, {540, 960}}}},
      {{Motion(640, 860)}, {{0, {640, 1060}}, {1, {440, 860}}}},
      {{LeftUp(640, 860), Release(SDLK_LCTRL)}, {}},
      {{LeftDown(540, 960)}, {{0, {540, 960}}}},  // without ctrl: one finger again
      {{LeftUp(540, 960)}, {}}}},
    {"ctrl-shift-drag moves the second finger alongside",
     {{{Press(SDLK_LCTRL), Press(SDLK_LSHIFT), LeftDown(300, 960)}, {{0, {300, 960}}, {1, {460, 960}}}},
      {{Motion(350, 900)}, {{0, {350, 1020}}, {1, {510, 1020}}}},
      {{LeftUp(350, 900)}, {}}}},
    {"right clicks pin fingers until clicked again",
     {{{RightClick(100, 1820), RightRelease(100, 1820)}, {{1, {100, 100}}}},
      {{LeftDown(500, 1420)}, {{0, {500, 500}}, {1, {100, 100}}}},
      {{LeftUp(500, 1420), RightClick(900, 1820)}, {{1, {100, 100}}, {2, {900, 100}}}},
      {{RightClick(110, 1810)}, {{2, {900, 100}}}},
      {{RightClick(900, 1820)}, {}}}},
    {"losing focus lifts the mouse's fingers and keeps the pins",
     {{{RightClick(100, 1820), Press(SDLK_LCTRL), LeftDown(540, 960)}, {{0, {540, 960}}, {1, {100, 100}}, {2, {540, 960}}}},
      {{Window(SDL_WINDOWEVENT_FOCUS_LOST)}, {{1, {100, 100}}}},
      {{LeftDown(540, 960)}, {{0, {540, 960}}, {1, {100, 100}}}}}},  // ctrl was let go with the focus
    {"S shakes for exactly one frame; a held key's repeats do not",
     {{{Press(SDLK_s)}, {}, Vec3{2.5f, 1.5f, 0}},
      {{Press(SDLK_s, /*repeat=*/true)}, {}},
      {{Release(SDLK_s)}, {}}}},
    {"arrow keys tilt while held",
     {{{Press(SDLK_LEFT)}, {}, Vec3{-0.5f, -1, 0}},
      {{}, {}, Vec3{-0.5f, -1, 0}},
      {{Press(SDLK_RIGHT)}, {}, Vec3{0, -1, 0}},
      {{Release(SDLK_LEFT)}, {}, Vec3{0.5f, -1, 0}},
      {{Release(SDLK_RIGHT), Press(SDLK_UP)}, {}, Vec3{0, -1, -0.5f}},
      {{Release(SDLK_UP), Press(SDLK_DOWN)}, {}, Vec3{0, -1, 0.5f}},
      {{Release(SDLK_DOWN)}, {}}}},
    {"R toggles landscape-left and its rest",
     {{{Press(SDLK_r)}, {}, Vec3{-1, 0, 0}, engine::DeviceOrientation::LandscapeLeft},
      {{Press(SDLK_LEFT)}, {}, Vec3{-1.5f, 0, 0}, engine::DeviceOrientation::LandscapeLeft},
      {{Release(SDLK_LEFT), Press(SDLK_r)}, {}}}},
    {"a real accelerometer replaces the rest, in g with rest reading down",
     {{{Sensor(0, SDL_STANDARD_GRAVITY, 0)}, {}, Vec3{0, -1, 0}},
      {{Sensor(SDL_STANDARD_GRAVITY / 2, 0, -SDL_STANDARD_GRAVITY)}, {}, Vec3{-0.5f, 0, 1}}}},
};

// Replays each case as a frame loop would: feed the events, let the mapper begin the frame,
// compare what the engine's input reports, then move the input on. Keep that order, since effects
// that last one frame, such as the shake, are checked between the two BeginFrame calls.
TEST(InputMapperTest, EventsBecomeFingersAndMotionFrameByFrame) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    engine::Input input;
    sdl::InputMapper mapper(input);
    // The same shape and size as the reference screen, so there are no bars and the scale is 1.
    // What remains is the y flip: window (100, 1820) becomes (100, 100).
    mapper.SetWindowSize(1080, 1920);
    for (size_t f = 0; f < c.frames.size(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f + 1));
      const Frame& frame = c.frames[f];
      for (const SDL_Event& e : frame.events) mapper.Handle(e);
      mapper.BeginFrame();
      std::map<int, Vec2> down;
      // Ids are probed rather than listed, so a finger with id 10 or more would go unnoticed here.
      for (int id = 0; id < 10; ++id)
        if (input.IsFingerDown(id)) down[id] = input.FingerPosition(id);
      // Equal sizes, together with finding each expected id below, prove that the two sets match
      // and no extra finger is down. A mismatch doesn't stop the test, so the loop can still name
      // the missing finger.
      EXPECT_EQ(down.size(), frame.fingers.size());
      for (const auto& [id, at] : frame.fingers) {
        // Stops before `down[id]`, which would insert a finger at a default position for an absent
        // id. A failure here ends the whole test, including the cases not yet run.
        ASSERT_TRUE(down.count(id)) << "finger " << id << " is not down";
        EXPECT_NEAR(down[id].x, at.x, 0.01f) << "finger " << id;
        EXPECT_NEAR(down[id].y, at.y, 0.01f) << "finger " << id;
      }
      const Vec3 a = input.acceleration();
      EXPECT_NEAR(a.x, frame.acceleration.x, 1e-5f);
      EXPECT_NEAR(a.y, frame.acceleration.y, 1e-5f);
      EXPECT_NEAR(a.z, frame.acceleration.z, 1e-5f);
      EXPECT_EQ(input.deviceOrientation(), frame.orientation);
      // Comes after the checks, so they see this frame's state before the input moves on.
      input.BeginFrame();
    }
  }
}

// Help is state kept inside the mapper, so H returns None, while fullscreen and quitting come back
// as commands for the caller to carry out.
TEST(InputMapperTest, WindowKeysToggleHelpAndFullscreenAndQuit) {
  engine::Input input;
  sdl::InputMapper mapper(input);
  EXPECT_EQ(mapper.Handle(Press(SDLK_h)), sdl::InputMapper::Command::None);
  EXPECT_TRUE(mapper.helpVisible());
  mapper.Handle(Press(SDLK_ESCAPE));
  EXPECT_FALSE(mapper.helpVisible());
  // Two presses without a release between them still count as two, because neither is marked as a
  // repeat: help opens, then closes again.
  mapper.Handle(Press(SDLK_h));
  mapper.Handle(Press(SDLK_h));
  EXPECT_FALSE(mapper.helpVisible());
  EXPECT_EQ(mapper.Handle(Press(SDLK_F11)), sdl::InputMapper::Command::ToggleFullscreen);
  // A held F11 sends repeats; if they counted, the window would flip between modes for as long as
  // the key was down.
  EXPECT_EQ(mapper.Handle(Press(SDLK_F11, /*repeat=*/true)), sdl::InputMapper::Command::None);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(mapper.Handle(quit), sdl::InputMapper::Command::Quit);
}

// Window points to reference units with bars beside or above and below the picture.
struct WindowPoint {
  int windowWidth, windowHeight;
  // `window` has y down from the top left, `reference` has y up from the bottom left.
  Vec2 window, reference;
};

// The scale is the smaller of width / 1080 and height / 1920, which is 0.5 for both windows. For
// (135, 840) in 540 x 1200, x is 135 / 0.5 = 270, and y is (840 - 120) / 0.5 = 1440 from the top,
// so 480 from the bottom.
const WindowPoint kWindowPoints[] = {
    // 1000 x 960: the screen is 540 wide, bars of 230 on the left and right.
    {1000, 960, {230, 960}, {0, 0}},
    {1000, 960, {770, 0}, {1080, 1920}},
    {1000, 960, {500, 480}, {540, 960}},
    {1000, 960, {100, 480}, {0, 960}},  // on the left bar: the left edge
    // 540 x 1200: the screen is 960 high, bars of 120 above and below.
    {540, 1200, {0, 120}, {0, 1920}},
    {540, 1200, {540, 1080}, {1080, 0}},
    {540, 1200, {135, 840}, {270, 480}},
    {540, 1200, {270, 1150}, {540, 0}},  // on the bottom bar: the bottom edge
};

// Sends each point through the mapper as a mouse press and as a touch, then back through the
// letterbox. The presses are not released, so each point gets its own input and mapper.
TEST(InputMapperTest, WindowPointsMapToReferenceThroughTheLetterbox) {
  for (const WindowPoint& p : kWindowPoints) {
    SCOPED_TRACE(std::to_string(p.windowWidth) + "x" + std::to_string(p.windowHeight) + " at " +
                 std::to_string(p.window.x) + "," + std::to_string(p.window.y));
    engine::Input input;
    sdl::InputMapper mapper(input);
    mapper.SetWindowSize(p.windowWidth, p.windowHeight);
    mapper.Handle(LeftDown(static_cast<int>(p.window.x), static_cast<int>(p.window.y)));
    ASSERT_TRUE(input.IsFingerDown(0));
    EXPECT_NEAR(input.FingerPosition(0).x, p.reference.x, 0.01f);
    EXPECT_NEAR(input.FingerPosition(0).y, p.reference.y, 0.01f);
    // A touch at the same spot, given as 0..1 of the window, lands on the same point.
    mapper.Handle(Finger(SDL_FINGERDOWN, 1, p.window.x / p.windowWidth, p.window.y / p.windowHeight));
    // The mouse still holds finger 0, and real touches are numbered from 1.
    ASSERT_TRUE(input.IsFingerDown(1));
    EXPECT_NEAR(input.FingerPosition(1).x, p.reference.x, 0.01f);
    EXPECT_NEAR(input.FingerPosition(1).y, p.reference.y, 0.01f);
    // And the drawing side puts that reference point back where the window point was.
    const Vec2 back = mapper.letterbox().ToOutput(p.reference);
    // Points on a bar are left out because they were moved to the picture's edge and cannot
    // return: (100, 480) maps to (0, 960), which draws at (230, 480).
    if (mapper.letterbox().Contains(p.window)) {
      EXPECT_NEAR(back.x, p.window.x, 0.01f);
      EXPECT_NEAR(back.y, p.window.y, 0.01f);
    }
  }
}

// The press at (270, 480) is the centre of the new 540 x 960 window, hence (540, 960). Under the
// old size it would give (270, 1440), so a stale mapping shows.
TEST(InputMapperTest, ResizingTheWindowChangesTheMapping) {
  engine::Input input;
  sdl::InputMapper mapper(input);
  mapper.SetWindowSize(1080, 1920);
  SDL_Event resized = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
  resized.window.data1 = 540;
  resized.window.data2 = 960;
  mapper.Handle(resized);
  mapper.Handle(LeftDown(270, 480));
  EXPECT_NEAR(input.FingerPosition(0).x, 540, 0.01f);
  EXPECT_NEAR(input.FingerPosition(0).y, 960, 0.01f);
}

// A window of another shape shows more of the screen plane: its edges are points beyond the
// reference rectangle, and nothing is a bar.
TEST(InputMapperTest, OnATallOrWideWindowTheEdgesReachBeyondTheReferenceRectangle) {
  struct Case {
    const char* name;
    int width, height;
    engine::SafeInsets insets;
  } cases[] = {{"19.5:9", 390, 844, {}}, {"3:4", 768, 1024, {}}, {"landscape", 960, 540, {}},
               {"notch and home bar", 390, 844, {47, 34, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected corners come from this same geometry, so the test proves that the mapper agrees
    // with it, not that its numbers are right.
    const engine::ScreenGeometry g =
        engine::ScreenGeometry::Fit({static_cast<float>(c.width), static_cast<float>(c.height), c.insets});
    const struct {
      Vec2 window, screen;
    } points[] = {
        {{0, 0}, {g.viewMin.x, g.viewMax.y}},
        {{static_cast<float>(c.width), static_cast<float>(c.height)}, {g.viewMax.x, g.viewMin.y}},
        {g.ToWindow({540, 960}), {540, 960}},  // the reference centre: the middle of the safe area
    };
    for (const auto& p : points) {
      engine::Input input;
      sdl::InputMapper mapper(input);
      mapper.SetWindowSize(c.width, c.height);
      // Tells the mapper which part of the screen plane the window shows. With the plain
      // letterbox, a 390 x 844 window would have bars of about 75 points above and below.
      mapper.SetView(g.viewMin, g.viewMax);
      // SDL mouse positions are whole points, so a computed centre is rounded by up to half a
      // point. At 390 points for 1080 units that is about 1.4 units, inside the tolerance of 3.
      mapper.Handle(LeftDown(static_cast<int>(std::lround(p.window.x)), static_cast<int>(std::lround(p.window.y))));
      ASSERT_TRUE(input.IsFingerDown(0));
      EXPECT_NEAR(input.FingerPosition(0).x, p.screen.x, 3);  // within a window pixel
      EXPECT_NEAR(input.FingerPosition(0).y, p.screen.y, 3);
      const SDL_Rect area = mapper.letterbox().area();
      EXPECT_TRUE(area.x == 0 && area.y == 0 && area.w == c.width && area.h == c.height) << "no bar anywhere";
    }
  }
}

}  // namespace
