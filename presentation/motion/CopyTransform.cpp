/*
 * Settles position and rotation separately, a reset outranking a copy in each, so with the default
 * flags the node sits at the world origin and takes the target's world rotation.
 */
#include "presentation/motion/CopyTransform.h"

namespace Roadmoor {

void CopyTransform::MoveNow() {
  if (!_self) _self = &node();
  engine::Node& self = *_self;
  const engine::Node* source = target.Get();
  if (resetWorldPosition)
    self.SetPosition(engine::Vector3(0.0f));
  else if (copyPosition && source)
    self.SetPosition(source->position());
  if (resetWorldRotation)
    self.SetRotation(engine::QuaternionIdentity());
  else if (copyRotation && source)
    useLocalRotation ? self.SetLocalRotation(source->localRotation()) : self.SetRotation(source->rotation());
}

}  // namespace Roadmoor
