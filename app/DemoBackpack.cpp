#include "app/DemoBackpack.h"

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

// The lighter held by the backpack's first socket, once it is straightened.
bool DemoLighterStored() {
  auto* rig = Roadmoor::VR::OXR_Rig::staticRig.Get();
  auto* backpack = rig ? rig->backpack.Get() : nullptr;
  if (!backpack || backpack->itemSlots.empty() || !backpack->itemSlots.front()) return false;
  const auto* held = backpack->itemSlots.front()->GrabbedTarget();
  const auto* lighter = held ? held->node().GetComponentInChildren<Roadmoor::RegisteredInteractable>(true) : nullptr;
  return lighter && lighter->node().name() == "Lighter" && lighter->node().localScale() == engine::Vector3{1.0f} &&
         lighter->node().localRotation() == engine::QuaternionIdentity();
}

}  // namespace

void DemoBackpack::AfterFrame(long frame, Transcript& transcript) {
  if (!Roadmoor::VR::OXR::enabled) return;
  Roadmoor::GameManager* ride = Roadmoor::GameManager::IsInstantiated() ? Roadmoor::GameManager::Instance() : nullptr;
  if (ride != ride_.Get()) {
    ride_ = ride;
    noted_ = false;
  }
  if (!ride || noted_ || !DemoLighterStored()) return;
  noted_ = true;
  transcript.Note(frame, "demo: in VR, the backpack holds 'Lighter' in socket 0");
}

}  // namespace roadmoor::app
