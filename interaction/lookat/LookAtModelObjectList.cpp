/*
 * Finds models by a linear search over exact names and keeps currentEnabledObject in step with the
 * one switched on.
 */
#include "interaction/lookat/LookAtModelObjectList.h"

#include <algorithm>

#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

bool LookAtModelObjectList::HasObjectWithGivenName(std::string_view objectName) const {
  return std::ranges::any_of(lookAtObjects, [&](const NameObjectPair& p) { return p.name == objectName; });
}

void LookAtModelObjectList::EnableFirstObjectWithGivenName(std::string_view objectName) {
  // Cleared first, so an unknown name or a model that is gone leaves no stale current object.
  currentEnabledObject = nullptr;
  for (const auto& pair : lookAtObjects)
    if (pair.lookAtObject) pair.lookAtObject->SetActive(false);
  const auto found =
      std::ranges::find_if(lookAtObjects, [&](const NameObjectPair& p) { return p.name == objectName; });
  // The first match decides: if its node is gone, a later entry of the same name is not tried.
  if (found == lookAtObjects.end() || !found->lookAtObject) return;
  engine::Node& model = *found->lookAtObject;
  model.SetActive(true);
  if (VR::OXR::enabled && VR::OXR_Rig::staticRig && VR::OXR_Rig::staticRig->blackBackgroundBox)
    VR::OXR_Rig::staticRig->blackBackgroundBox->AddObject(model);
  currentEnabledObject = &model;
}

}  // namespace Roadmoor
