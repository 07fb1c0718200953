#pragma once
// VR_BackpackInventory: the backpack worn on the rig. While enabled it is the rig's
// backpack. A hand's hover collider (VR_HandInventoryHover) entering its trigger opens it
// for that hand unless another hand hovers already; when the last hand leaves it closes,
// showing the big socket when that hand holds an item to store. What the big socket takes
// goes into the first free item socket. The trigger is the collider on the backpack's node.
#include <vector>

#include "engine/core/Ref.h"
#include "vr/VR_BaseBackpack.h"

namespace engine {
class Collider;
}
namespace engine::xr::hands {
class HandGrabber;
}

namespace Roadmoor {

class VR_TossedItemCollector;

class VR_BackpackInventory : public VR_BaseBackpack {
 public:
  std::vector<engine::Ref<engine::Node>> handsHoveringInventory;
  engine::Ref<VR_TossedItemCollector> itemCollector;  // set in the editor

  [[nodiscard]] VR_TossedItemCollector* ItemCollector() const { return itemCollector.Get(); }

  // The big socket's grab: the item goes into the first free item socket.
  void AddToBackpack(engine::xr::hands::HandGrabber* grabber, engine::xr::hands::Grabbable& grabbable);
  void OnTriggerEnter(engine::Collider& other);
  void OnTriggerExit(engine::Collider& other);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Collider> trigger_;
};

}  // namespace Roadmoor
