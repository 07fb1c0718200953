#include "presentation/motion/CopyTransform.h"

namespace Roadmoor {

void CopyTransform::MoveNow() {
  engine::Node& self = node();
  const engine::Node* source = target.Get();
  if (resetWorldPosition) {
    self.SetPosition(engine::Vector3(0.0f));
  } else if (copyPosition && source) {
    self.SetPosition(source->position());
  }
  if (resetWorldRotation) {
    self.SetRotation(engine::QuaternionIdentity());
  } else if (copyRotation && source) {
    if (useLocalRotation) {
      self.SetLocalRotation(source->localRotation());
    } else {
      self.SetRotation(source->rotation());
    }
  }
}

}  // namespace Roadmoor
