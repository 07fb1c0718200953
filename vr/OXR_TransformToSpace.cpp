/*
 * Gives this component's node the pose of a source node, converted through the rig on the way.
 * LateUpdate gates the per-frame call, and TransformToSpace tests source and rig again because it
 * is public and can be called directly. The two converters differ only in the pair of rig methods
 * they call.
 */
#include "vr/OXR_TransformToSpace.h"

#include "engine/core/Node.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

void OXR_TransformToSpace::LateUpdate() {
  if (SourceTransform && OXR_Rig::staticRig) TransformToSpace();
}

void OXR_TransformToSpace::TransformToSpace() {
  const engine::Node* source = SourceTransform.Get();
  if (!source || !OXR_Rig::staticRig) return;
  engine::Vector3 position = source->position();
  engine::Quaternion rotation = source->rotation();
  rigToWorld ? TransformFromRigToWorld(position, rotation) : TransformFromWorldToRig(position, rotation);
  node().SetPosition(position);
  node().SetRotation(rotation);
  // Local scales are comparable only under one parent; two nodes without a parent also pass this
  // test.
  if (node().parent() == source->parent()) node().SetLocalScale(source->localScale());
}

void OXR_TransformToSpace::TransformFromRigToWorld(engine::Vector3& position, engine::Quaternion& rotation) const {
  const engine::Node* source = SourceTransform.Get();
  if (!source) return;
  // Whatever the caller passed in is overwritten here; it survives only when there is no source.
  position = source->position();
  rotation = source->rotation();
  if (const OXR_Rig* rig = OXR_Rig::staticRig.Get()) {
    position = rig->InverseTransformPosition(position, false);
    rotation = rig->InverseTransformRotation(rotation);
  }
}

void OXR_TransformToSpace::TransformFromWorldToRig(engine::Vector3& position, engine::Quaternion& rotation) const {
  const engine::Node* source = SourceTransform.Get();
  if (!source) return;
  position = source->position();
  rotation = source->rotation();
  if (const OXR_Rig* rig = OXR_Rig::staticRig.Get()) {
    position = rig->TransformPosition(position, false);
    rotation = rig->TransformRotation(rotation);
  }
}

}  // namespace Roadmoor::VR
