#pragma once
// VR_BackpackSlot: a ring-shaped slot of the second VR backpack. A hand coming near colours
// the ring and grows or shrinks it along uIAnimationCurve (whose start is the ring at full
// size and whose last key the ring retracted):
//   slot holds an item, hand holds nothing       green, expands, the item's snap points on
//   slot holds an item, hand holds an item       red, retracts
//   slot empty, hand holds nothing               white, retracts
//   slot empty, hand holds an inventory item     green, expands
//   slot empty, hand holds another item          red, retracts
// Only a hand hovering no other slot changes the ring; when the last hand leaves, the ring
// takes its start colour and retracts, and the hand's next hovered slot answers it.
// The trigger is the collider on the slot's node; a hand is the activator on the entering
// collider's node or above it.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "interaction/RegisteredInteractable.h"

namespace engine {
class Collider;
}

namespace Roadmoor {

class VR_InventorySlotActivator;

class VR_BackpackSlot : public engine::Component {
 public:
  static inline const engine::Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
  static inline const engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
  static inline const engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

  engine::Ref<engine::MeshRenderer> uIDisplay;  // set in the editor
  engine::AnimationCurve uIAnimationCurve;      // set in the editor
  engine::Color initialColor{1.0f};
  engine::Keyframe curvesLastKeyframe;
  float timer = 0.0f;  // position on the curve, seconds
  engine::Ref<RegisteredInteractable> item;
  engine::Ref<engine::Node> snapPointModuleR;
  engine::Ref<engine::Node> snapPointModuleL;
  std::vector<engine::Ref<VR_InventorySlotActivator>> handsHoveringSlot;

  static void HandleRingColorAndScale(const VR_InventorySlotActivator& hand, VR_BackpackSlot& slot);
  // Stops the ring's motion.
  void ActivateColor(const engine::Color& color);
  engine::Routine ExpandSlotUI();
  engine::Routine RetractSlotUI();
  void AdjustScale();
  void OnTriggerEnter(engine::Collider& other);
  void OnTriggerExit(engine::Collider& other);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetSnapPointsActive(bool active);

  engine::Ref<engine::Collider> trigger_;
};

}  // namespace Roadmoor
