// The small scene helpers, and the names by which templates set every field of the interaction
// components and call their operations.
//
// Sections: loading rotater / inert helpers / template names
#include <gtest/gtest.h>

#include <string>

#include "interaction/choice_controller.h"
#include "interaction/clickable_object.h"
#include "interaction/collidable_object.h"
#include "interaction/draggable_object.h"
#include "interaction/dynamic_pinchable_object.h"
#include "interaction/hold_touch.h"
#include "interaction/rope.h"
#include "interaction/scene_helpers.h"
#include "interaction_test_scene.h"
#include "platform/engine/widgets.h"

namespace {

using interaction_test::InteractionScene;
using interaction_test::OnCanvas;

// ---- loading rotater ------------------------------------------------------------------------------

class LoadingRotaterSteps : public testing::TestWithParam<float> {};

// Each frame must add rotateVal once, so the result depends on the number of frames and not on
// their length. The spinner starts at z = 10, which also shows that the step is added to the angle
// the template gave rather than replacing it.
TEST_P(LoadingRotaterSteps, TurnsByRotateValEveryFrameAboutItsOwnZ) {
  const float rotateVal = GetParam();
  InteractionScene s;
  // std::to_string writes a float with six decimals, such as 12.500000, which JSON reads as a
  // plain number. The values in the table survive that without loss, so the expected angle can be
  // computed from the same rotateVal.
  ASSERT_TRUE(s.Load(R"({ "name": "Spinner", "rot": [0, 0, 10],
                          "components": [ { "type": "LoadingRotater", "rotateVal": )" + std::to_string(rotateVal) + " } ] }"));
  // This frame already turns the spinner once, so it counts as the first of the five steps
  // expected below.
  s.Frame();  // first update
  // Frame length does not matter: the step is per frame.
  for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 120, 0.0}) s.Frame(dt);
  const engine::Vec3 e = s.Object("Spinner").transform()->localEulerAngles();
  // One default frame plus the four in the loop make five steps: 12.5 gives 10 + 62.5 = 72.5. With
  // -4 the result is -10, so the angle must come back as it was added up, not wrapped to 350.
  EXPECT_FLOAT_EQ(e.z, 10 + 5 * rotateVal);
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.y, 0);
}

// Besides the default of 4, the table covers standing still, turning backwards and a fractional
// step.
INSTANTIATE_TEST_SUITE_P(Table, LoadingRotaterSteps, testing::Values(4.f, 0.f, -4.f, 12.5f));

// The template leaves rotateVal out, so three frames at the default step give 3 * 4 = 12. After
// SetActive(false) three more frames must leave the angle at 12: a hidden object gets no updates,
// and hiding it does not reset the turn.
TEST(LoadingRotater, DefaultsTo4DegreesAndStopsWhileHidden) {
  InteractionScene s;
  ASSERT_TRUE(s.Load(R"({ "name": "Spinner", "components": [ { "type": "LoadingRotater" } ] })"));
  s.Frames(3);
  EXPECT_FLOAT_EQ(s.Object("Spinner").transform()->localEulerAngles().z, 12);
  s.Object("Spinner").SetActive(false);
  s.Frames(3);
  EXPECT_FLOAT_EQ(s.Object("Spinner").transform()->localEulerAngles().z, 12);
}

// ---- inert helpers --------------------------------------------------------------------------------

TEST(InertHelpers, DestroyAndChangeNothing) {
  InteractionScene s;
  // The English texts start active and the Turkish ones inactive, so a helper that switched
  // languages would show up as a changed active flag, and one that rewrote texts as changed
  // wording.
  ASSERT_TRUE(s.Load(OnCanvas(R"(
    { "name": "Effect", "components": [ { "type": "PEDestoryTimed" } ] },
    { "name": "Texts", "components": [ { "type": "CustomQuestionText", "engQuestionText": "QEng",
        "engDraggableText": "DEng", "trQuestionText": "QTr", "trDraggableText": "DTr" } ] },
    { "name": "QEng", "rect": [400, 100], "components": [ { "type": "Text", "text": "Which is heavier?" } ] },
    { "name": "DEng", "rect": [400, 100], "components": [ { "type": "Text", "text": "feather" } ] },
    { "name": "QTr", "rect": [400, 100], "active": false, "components": [ { "type": "Text", "text": "Hangisi daha ağır?" } ] },
    { "name": "DTr", "rect": [400, 100], "active": false, "components": [ { "type": "Text", "text": "tüy" } ] }
  )")));
  const auto& texts = s.Get<lateral::CustomQuestionText>("Texts");
  // The references point to objects declared after the component, and DTr is inactive as well, so
  // this also shows that a template reference resolves forwards and to hidden objects.
  EXPECT_EQ(texts.engQuestionText.get(), &s.Object("QEng"));
  EXPECT_EQ(texts.trDraggableText.get(), &s.Object("DTr"));
  // Three hundred updates give anything that acts on a timer or in a later frame time to show
  // itself before the checks.
  s.Frames(300);
  EXPECT_NE(s.scene->Find("Effect"), nullptr);
  EXPECT_EQ(s.Get<engine::Text>("QEng").text, "Which is heavier?");
  EXPECT_TRUE(s.Object("QEng").activeSelf());
  EXPECT_FALSE(s.Object("QTr").activeSelf());
  EXPECT_EQ(s.Get<engine::Text>("DTr").text, "tüy");
}

// ---- template names -------------------------------------------------------------------------------
// Every field a template may set, each to a value other than its default, and the operations
// templates bind. A name registered wrongly makes the template fail to load.

TEST(InteractionTemplateNames, EveryFieldAndOperationResolves) {
  // No frame runs in this test, so no component reaches its Start. The fields are therefore seen
  // just as the template set them, before a component can adjust them.
  InteractionScene s;
  ASSERT_TRUE(s.Load(OnCanvas(R"(
    { "name": "Log", "components": [ { "type": "EventProbe" } ] },
    { "name": "Tap", "rect": [100, 100], "components": [ { "type": "ClickableObject", "isClickable": false,
        "FunctionOnClick": [ { "target": "Log", "call": "EventProbe.Note", "arg": "tap" } ] } ] },
    { "name": "Drag", "rect": [100, 100], "components": [ { "type": "DraggableObject", "isDraggable": false,
        "HasTarget": true, "isClickable": true,
        "FunctionOnPointerUp": [ { "target": "Log", "call": "EventProbe.Note", "arg": "end" } ],
        "FunctionOnClick": [ { "target": "Log", "call": "EventProbe.Note", "arg": "click" } ],
        "FunctionOnDrag": [ { "target": "Log", "call": "EventProbe.Note", "arg": "move" } ],
        "FunctionOnBeginDrag": [ { "target": "Log", "call": "EventProbe.Note", "arg": "begin" } ],
        "FunctionOnPointerDown": [ { "target": "Log", "call": "EventProbe.Note", "arg": "down" } ] } ] },
    { "name": "Hold", "rect": [100, 100], "components": [ { "type": "HoldTouch", "isTouched": true } ] },
    { "name": "Drop2D", "rect": [100, 100], "components": [ { "type": "CollidableObject", "isCollision": true,
        "freezeAllConst": false,
        "FunctionOnTriggerEnter": [ { "target": "Log", "call": "EventProbe.Note", "arg": "trigger2d" } ],
        "FunctionOnCollisionEnter": [ { "target": "Log", "call": "EventProbe.Note", "arg": "collision2d" } ] } ] },
    { "name": "Drop3D", "rect": [100, 100], "components": [ { "type": "CollidableObject3D", "isCollision": true,
        "freezeAllConst": false,
        "FunctionOnTriggerEnter": [ { "target": "Log", "call": "EventProbe.Note", "arg": "trigger3d" } ],
        "FunctionOnCollisionEnter": [ { "target": "Log", "call": "EventProbe.Note", "arg": "collision3d" } ] } ] },
    { "name": "Choice", "components": [ { "type": "ChoiceController", "LevelFinished": true } ] },
    { "name": "Pinch", "rect": [100, 100], "components": [ { "type": "DynamicPinchableObject", "isPinchable": false,
        "isScalableByPinch": true, "isToggleModeOn": true, "isGlobalPinchModeOn": true,
        "zoomOutMin": 0.5, "zoomOutMax": 3,
        "FunctionAfterSplit": [ { "target": "Log", "call": "EventProbe.Note", "arg": "split" } ],
        "FunctionAfterMerge": [ { "target": "Log", "call": "EventProbe.Note", "arg": "merge" } ] } ] },
    { "name": "Bridge", "components": [ { "type": "RopeBridge", "StartPoint": "Tap", "EndPoint": "Drag",
        "segmentLength": 7 } ] },
    { "name": "FingerRope", "components": [ { "type": "Rope" } ] },
    { "name": "Spinner", "components": [ { "type": "LoadingRotater", "rotateVal": -2 } ] },
    { "name": "Calls", "components": [ { "type": "Button", "onClick": [
        { "target": "Drag", "call": "DraggableObject.SetCanClicked", "arg": false },
        { "target": "Choice", "call": "ChoiceController.Wrong", "arg": "Tap" },
        { "target": "Choice", "call": "ChoiceController.Right", "arg": "Tap" } ] } ] }
  )")));

  // Invokes the lists in the order given and returns everything noted in Log so far, with the
  // group's name added so that a failed comparison tells which component it came from. The notes
  // pile up across calls, so Log has to be cleared before each later group.
  auto invokeAll = [&](const char* name, std::initializer_list<const engine::CallbackList*> lists) {
    for (const engine::CallbackList* l : lists) l->Invoke();
    return s.Notes("Log") + " (" + name + ")";
  };
  const auto& tap = s.Get<lateral::ClickableObject>("Tap");
  EXPECT_FALSE(tap.isClickable);
  // The list is invoked directly rather than through a tap, so isClickable being false does not
  // hold it back. What is checked is the binding, not the component's reaction to input.
  EXPECT_EQ(invokeAll("tap", {&tap.FunctionOnClick}), "tap (tap)");

  const auto& drag = s.Get<lateral::DraggableObject>("Drag");
  EXPECT_FALSE(drag.isDraggable);
  EXPECT_TRUE(drag.HasTarget);
  EXPECT_TRUE(drag.isClickable);
  s.Get<engine::EventProbe>("Log").Clear();
  // Every list carries its own label and they are invoked in the order of a gesture, not in the
  // order of the template. If two field names were registered for each other's list, two words of
  // the result would change places.
  EXPECT_EQ(invokeAll("drag", {&drag.FunctionOnPointerDown, &drag.FunctionOnBeginDrag, &drag.FunctionOnDrag,
                               &drag.FunctionOnClick, &drag.FunctionOnPointerUp}),
            "down,begin,move,click,end (drag)");

  EXPECT_TRUE(s.Get<lateral::HoldTouch>("Hold").isTouched);

  const auto& drop2D = s.Get<lateral::CollidableObject>("Drop2D");
  const auto& drop3D = s.Get<lateral::CollidableObject3D>("Drop3D");
  EXPECT_TRUE(drop2D.isCollision && drop3D.isCollision);
  // The field is true or false for both kinds at once, so one check covers them: the 2D and the 3D
  // component must each have taken the false from the template.
  EXPECT_FALSE(drop2D.freezeAllConst || drop3D.freezeAllConst);
  s.Get<engine::EventProbe>("Log").Clear();
  // The labels end in 2d or 3d, so a list bound to the wrong dimension is noticed as well as a
  // trigger list mixed up with a collision list.
  EXPECT_EQ(invokeAll("contacts", {&drop2D.FunctionOnTriggerEnter, &drop2D.FunctionOnCollisionEnter,
                                   &drop3D.FunctionOnTriggerEnter, &drop3D.FunctionOnCollisionEnter}),
            "trigger2d,collision2d,trigger3d,collision3d (contacts)");

  const auto& pinch = s.Get<lateral::DynamicPinchableObject>("Pinch");
  EXPECT_FALSE(pinch.isPinchable);
  // These three can be true together only because Start has not run. Once it does, toggle and
  // global mode together switch pinching and scaling off, so a frame added before this line would
  // make the check fail.
  EXPECT_TRUE(pinch.isScalableByPinch && pinch.isToggleModeOn && pinch.isGlobalPinchModeOn);
  // Both limits, 0.5 and 3, have an exact float value, so they can be compared without a
  // tolerance.
  EXPECT_EQ(pinch.zoomOutMin, 0.5f);
  EXPECT_EQ(pinch.zoomOutMax, 3.f);
  s.Get<engine::EventProbe>("Log").Clear();
  EXPECT_EQ(invokeAll("pinch", {&pinch.FunctionAfterSplit, &pinch.FunctionAfterMerge}), "split,merge (pinch)");

  const auto& bridge = s.Get<lateral::RopeBridge>("Bridge");
  EXPECT_EQ(bridge.StartPoint.get(), &s.Object("Tap"));
  EXPECT_EQ(bridge.EndPoint.get(), &s.Object("Drag"));
  EXPECT_EQ(bridge.segmentLength, 7);
  // The template gives this rope no segmentLength, so 35 is its default. The bridge above has a
  // field of the same name, set to 7, and the two must not affect each other.
  EXPECT_EQ(s.Get<lateral::Rope>("FingerRope").segmentLength, 35);
  EXPECT_EQ(s.Get<lateral::LoadingRotater>("Spinner").rotateVal, -2.f);

  // The operations: a finished controller ignores Right; Wrong needs a game manager to show a cross.
  s.Get<engine::Button>("Calls").onClick.Invoke();
  // The template set isClickable to true, so false here proves that the first call ran and that
  // its false argument arrived. drag still refers to the live component, so the change is visible
  // without fetching it again.
  EXPECT_FALSE(drag.isClickable);
  // LevelFinished was already true from the template, so this checks that neither Wrong nor Right
  // resets it.
  EXPECT_TRUE(s.Get<lateral::ChoiceController>("Choice").LevelFinished);
}

}  // namespace
