/*
 * Lets two plugs power two organs through one socket, singly or with one plug carried by the
 * other. The four pointer handlers each build a Side, a view of the level from one plug, so that
 * PlugReleased and PlugMoved serve both. Releases set the clamped flags and drag moves clear them.
 * LateUpdate reads only those flags to choose the face and the animators, and starts the end
 * sequence when both are set.
 */
#include "levels/level31.h"

#include "core/game_manager.h"
#include "interaction/collidable_object.h"
#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;
using engine::Sprite;

namespace {

// A null object, or one without an Image, is skipped, so callers can pass the result of a lookup
// unchecked.
void ShowSprite(GameObject* go, const Sprite& sprite) {
  if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

// The plug's picture is its child 0.
void ShowPlugSprite(GameObject* plug, const Sprite& sprite) { ShowSprite(plug ? plug->GetChild(0) : nullptr, sprite); }

void SetAnimating(GameObject* organ, bool on) {
  if (auto* animator = organ ? organ->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(on);
}

CollidableObject* ContactOf(GameObject* plug) { return plug ? plug->GetComponent<CollidableObject>() : nullptr; }

}  // namespace

// The socket positions are local to each plug's own parent; the template hangs both parents so
// that the two positions meet in the one socket.
Level31::Side Level31::HeartSide() {
  // The values follow the declaration order of Side. The flags share one type, so the compiler
  // would not notice a swap: own clamped, other clamped, then the other plug's snapped flag.
  // BrainSide must stay the exact mirror of this.
  return {draggableHeartArea.get(), draggableBrainArea.get(), {-85, -60, 0},  _heartClamped, _brainClamped,
          _brainSnapped,            heartImageObject.get(),     brainImageObject.get(), heartRedSprite,
          brainPurpleSprite,        heartGraySprite};
}

Level31::Side Level31::BrainSide() {
  return {draggableBrainArea.get(), draggableHeartArea.get(), {-85, -335, 0}, _brainClamped, _heartClamped,
          _heartSnapped,            brainImageObject.get(),     heartImageObject.get(), brainPurpleSprite,
          heartRedSprite,           brainGraySprite};
}

void Level31::DraggableHeartPointerUp() { PlugReleased(HeartSide()); }
void Level31::DraggableBrainPointerUp() { PlugReleased(BrainSide()); }
void Level31::DraggableHeartOnDrag() { PlugMoved(HeartSide()); }
void Level31::DraggableBrainOnDrag() { PlugMoved(BrainSide()); }

// The Side is const, but its bool members are references, so assigning to them changes the level's
// own flags.
void Level31::PlugReleased(const Side& side) {
  CollidableObject* contact = ContactOf(side.plug);
  GameObject* touched = contact ? contact->CollidedObject.get() : nullptr;
  if (!touched) return;  // dropped on the wall: it stays where it was let go
  if (touched == colliderPrize.get()) {
    side.clamped = true;
    side.plug->transform()->SetLocalPosition(side.socketPosition);
    ShowPlugSprite(side.plug, prizePluggedSpite);
    ShowSprite(side.organ, side.poweredOrgan);
    // A carried plug gets its power through the carrier. With the brain's plug hanging on the
    // heart's, one drop on the socket sets both clamped flags, and the next LateUpdate sees the
    // level solved.
    if (side.otherSnapped) {
      side.otherClamped = true;
      ShowPlugSprite(side.otherPlug, prizePluggedSpite);
      ShowSprite(side.otherOrgan, side.otherPoweredOrgan);
    }
    return;
  }
  if (touched != side.otherPlug) return;
  side.otherSnapped = true;
  // The carried plug's picture stops taking pointer hits, so the pair has to be dragged by the
  // carrier.
  if (auto* image = side.otherPlug->GetComponentInChildren<engine::Image>()) image->raycastTarget = false;
  // The parent must change first: the zero position on the next line is meant relative to the
  // carrier, not to the old parent.
  side.otherPlug->SetParent(side.plug);
  side.otherPlug->transform()->SetLocalPosition({0, 0, 0});
  // The carried plug no longer counts as something the carrier touches: it rides on it for good,
  // and the carrier must still be able to find the socket under it.
  if (auto* box = side.otherPlug->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  // While this still names the carried plug, PlugMoved returns early and a release lands in this
  // branch again instead of reaching the socket.
  contact->CollidedObject = nullptr;
}

void Level31::PlugMoved(const Side& side) {
  CollidableObject* contact = ContactOf(side.plug);
  // A plug that still touches something keeps its state, so a small tug inside the socket does not
  // cut the power. Only a move with no contact at all unplugs it.
  if (!contact || contact->CollidedObject) return;
  side.clamped = false;
  ShowPlugSprite(side.plug, prizeUnpluggedSprite);
  ShowSprite(side.organ, side.unpoweredOrgan);
}

void Level31::LateUpdate() {
  GameObject* heart = heartImageObject.get();
  GameObject* brain = brainImageObject.get();
  GameObject* head = womanHeadImageObject.get();
  if (_heartClamped && _brainClamped) {
    ShowSprite(head, womanHappySprite);
    // With dragging off, no later move of a plug should clear a flag while the end sequence runs.
    for (GameObject* plug : {draggableHeartArea.get(), draggableBrainArea.get()})
      if (auto* drag = plug ? plug->GetComponent<DraggableObject>() : nullptr) drag->isDraggable = false;
    SetAnimating(heart, true);
    SetAnimating(brain, true);
    // This branch is taken on every frame while both flags are set. EndSequence raises
    // _levelFinished as its first step, which keeps a second one from starting.
    if (!_levelFinished) StartEndSequence(EndSequence());
  } else if (_heartClamped || _brainClamped) {
    ShowSprite(head, womanSadSprite);
    // Exactly one flag is true here, so passing the flags themselves runs one animator and stops
    // the other.
    SetAnimating(heart, _heartClamped);
    SetAnimating(brain, _brainClamped);
  } else {
    ShowSprite(head, womanNormalSprite);
    SetAnimating(heart, false);
    SetAnimating(brain, false);
  }
}

engine::Sequence Level31::EndSequence() {
  _levelFinished = true;
  // The tick comes after 1 s, the finish is reported at 2 s, and the cables are hidden at 2.8 s.
  co_await engine::WaitForSecondsRealtime(1);
  if (GameObject* tick = tickArea.get()) Tick(tick);
  co_await engine::WaitForSecondsRealtime(1);
  if (Game()) Game()->OnLevelFinished();
  co_await engine::WaitForSecondsRealtime(0.8);
  SetShown({ropeBridgeBrain, ropeBridgeHeart}, false);
}

// Drawn lines would lie over a panel, so they step aside while one is open.
void Level31::OnPanelCover(bool covered) { SetShown({ropeBridgeHeart, ropeBridgeBrain}, !covered); }

// LateUpdate and OnPanelCover are missing from the operations because they are virtual overrides,
// not handlers bound by name.
void RegisterLevel31(engine::Registry& r) {
  r.Class<Level31>("Level31")
      .Base<LevelScript>()
      .Field("colliderPrize", &Level31::colliderPrize)
      .Field("draggableHeartArea", &Level31::draggableHeartArea)
      .Field("draggableBrainArea", &Level31::draggableBrainArea)
      .Field("heartImageObject", &Level31::heartImageObject)
      .Field("brainImageObject", &Level31::brainImageObject)
      .Field("womanHeadImageObject", &Level31::womanHeadImageObject)
      .Field("heartGraySprite", &Level31::heartGraySprite)
      .Field("heartRedSprite", &Level31::heartRedSprite)
      .Field("brainGraySprite", &Level31::brainGraySprite)
      .Field("brainPurpleSprite", &Level31::brainPurpleSprite)
      .Field("prizeUnpluggedSprite", &Level31::prizeUnpluggedSprite)
      .Field("prizePluggedSpite", &Level31::prizePluggedSpite)
      .Field("womanNormalSprite", &Level31::womanNormalSprite)
      .Field("womanSadSprite", &Level31::womanSadSprite)
      .Field("womanHappySprite", &Level31::womanHappySprite)
      .Field("tickArea", &Level31::tickArea)
      .Field("ropeBridgeHeart", &Level31::ropeBridgeHeart)
      .Field("ropeBridgeBrain", &Level31::ropeBridgeBrain)
      .Operation("DraggableHeartPointerUp", &Level31::DraggableHeartPointerUp)
      .Operation("DraggableHeartOnDrag", &Level31::DraggableHeartOnDrag)
      .Operation("DraggableBrainPointerUp", &Level31::DraggableBrainPointerUp)
      .Operation("DraggableBrainOnDrag", &Level31::DraggableBrainOnDrag);
}

}  // namespace lateral
