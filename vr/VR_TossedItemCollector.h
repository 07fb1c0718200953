#pragma once
// VR_TossedItemCollector: the volume of the backpack into which items are tossed. An item of
// the kind Item entering its trigger is stored in the backpack's first free item socket;
// the narrative's inventory step, the big socket and an item coming back store through it too.
// The trigger is the collider on its node.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
namespace engine::xr::hands {
class SocketFilter;
}

namespace Roadmoor {

class VR_BaseBackpack;

class VR_TossedItemCollector : public engine::Component {
 public:
  engine::Ref<VR_BaseBackpack> backpackInventory;  // set in the editor

  // Into the first item socket holding nothing, keeping the item's local scale, and marks
  // the item stored. Nothing without a backpack, without an item or its grabbable, or when
  // every socket is full.
  void StoreOnFirstEmptySlot(engine::xr::hands::SocketFilter* item);
  void OnTriggerEnter(engine::Collider& other);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Collider> trigger_;
};

}  // namespace Roadmoor
