/*
 * Re-places its node each frame from the position of the parent stored in Awake, mapped through
 * the static rig; only the position is written.
 */
#include "vr/OXR_InteractablePosition.h"

#include "engine/core/Node.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

void OXR_InteractablePosition::Awake() { parentTransform = node().parent(); }

void OXR_InteractablePosition::Update() {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  if (const engine::Node* parent = parentTransform.Get(); rig && parent)
    node().SetPosition(rig->TransformPosition(parent->position(), false));
}

}  // namespace Roadmoor::VR
