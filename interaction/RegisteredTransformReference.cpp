/*
 * Resolves a named transform through the live registry; a failed look-up keeps nothing, so the
 * next reference() call searches again.
 */
#include "interaction/RegisteredTransformReference.h"

namespace Roadmoor {

engine::Ref<RegisteredTransform> RegisteredTransformReference::reference() {
  if (!transform) transform = SceneObjectRegistry::FindAsset<RegisteredTransform>(transformName);
  return transform;
}

bool RegisteredTransformReference::ValidateTransform(const engine::Ref<RegisteredTransform>& t) {
  if (t) transformName = t->node().name();
  return true;
}

}  // namespace Roadmoor
