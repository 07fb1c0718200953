/*
 * Looks into the rig's backpack after each frame and notes the first socket's item when its name
 * is new. StoredItemName returns an empty string for anything not yet settled, and AfterFrame
 * drops that as well as the name it noted last.
 */
#include "app/DemoBackpack.h"

#include <string>
#include <utility>

#include "app/Transcript.h"
#include "engine/core/Node.h"
#include "engine/xr/hands/Grabbable.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_BackpackInventory.h"

namespace roadmoor::app {

namespace {

// The name of the ride's item held by the backpack's first socket once it is straightened;
// empty before.
std::string StoredItemName() {
  auto* rig = Roadmoor::VR::OXR_Rig::staticRig.Get();
  auto* backpack = rig ? rig->backpack.Get() : nullptr;
  if (!backpack || backpack->itemSlots.empty() || !backpack->itemSlots.front()) return {};
  const auto* held = backpack->itemSlots.front()->GrabbedTarget();
  const auto* item = held ? held->node().GetComponentInChildren<Roadmoor::RegisteredInteractable>(true) : nullptr;
  // Scale and rotation must both match: an item at scale 1 that is still turned yields an empty
  // name, and the next frame asks again.
  if (!item || item->node().localScale() != engine::Vector3{1.0f} ||
      item->node().localRotation() != engine::QuaternionIdentity())
    return {};
  return item->node().name();
}

}  // namespace

void DemoBackpack::AfterFrame(long frame, Transcript& transcript) {
  if (!Roadmoor::VR::OXR::enabled || !Roadmoor::GameManager::IsInstantiated()) return;
  std::string item = StoredItemName();
  if (item.empty() || item == noted_) return;
  transcript.Note(frame, "demo: in VR, the backpack holds '" + item + "' in socket 0");
  noted_ = std::move(item);
}

}  // namespace roadmoor::app
