// Level 31: a robot woman whose heart and brain both need power, and one wall socket. A plug
// dropped on the socket powers its organ; a plug dropped on the other plug picks that one up, and
// both go live when the carrier then goes into the socket. With both powered she smiles and the
// level finishes by itself; the cables hide while a panel covers the level.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level31 : public LevelScript {
 public:
  engine::ObjectRef colliderPrize;         // the wall socket
  engine::ObjectRef draggableHeartArea;    // the heart's plug (drag + contact; child 0 its picture)
  engine::ObjectRef draggableBrainArea;    // the brain's plug
  engine::ObjectRef heartImageObject;      // with the heart's beating animator, off at load
  engine::ObjectRef brainImageObject;      // with the brain's working animator, off at load
  engine::ObjectRef womanHeadImageObject;
  engine::Sprite heartGraySprite, heartRedSprite;
  engine::Sprite brainGraySprite, brainPurpleSprite;
  engine::Sprite prizeUnpluggedSprite, prizePluggedSpite;
  engine::Sprite womanNormalSprite, womanSadSprite, womanHappySprite;
  engine::ObjectRef tickArea;
  engine::ObjectRef ropeBridgeHeart;       // cable from the heart to its plug
  engine::ObjectRef ropeBridgeBrain;

  void DraggableHeartPointerUp();
  void DraggableHeartOnDrag();
  void DraggableBrainPointerUp();
  void DraggableBrainOnDrag();
  void LateUpdate() override;  // the power check, after everything else of the frame
  void OnPanelCover(bool covered) override;

  bool heartPowered() const { return _heartClamped; }
  bool brainPowered() const { return _brainClamped; }

 private:
  // One side of the puzzle: a plug, its organ and what its picture looks like powered.
  struct Side {
    engine::GameObject* plug;
    engine::GameObject* otherPlug;
    engine::Vec3 socketPosition;  // where the plug sits in the socket, in its parent's units
    bool& clamped;
    bool& otherClamped;
    bool& otherSnapped;  // the other plug hangs on this one
    engine::GameObject* organ;
    engine::GameObject* otherOrgan;
    const engine::Sprite& poweredOrgan;
    const engine::Sprite& otherPoweredOrgan;
    const engine::Sprite& unpoweredOrgan;
  };
  Side HeartSide();
  Side BrainSide();
  void PlugReleased(const Side& side);
  void PlugMoved(const Side& side);
  engine::Sequence EndSequence();

  bool _heartClamped = false;
  bool _brainClamped = false;
  bool _heartSnapped = false;
  bool _brainSnapped = false;
};

void RegisterLevel31(engine::Registry& r);

}  // namespace lateral
