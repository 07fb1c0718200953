/*
 * Replaces each renderer's sharedMaterials with its entry's whole list; the number of materials
 * may change too, since the sizes are not compared.
 */
#include "interaction/behaviours/ChangeMaterial.h"

#include "engine/core/Log.h"

namespace Roadmoor {

void ChangeMaterial::ChanageMaterial() {
  for (const SwapingObject& swap : swapingObjects) {
    if (!swap.renderer) {
      engine::Log::Error("swapingObject renderer is null, avoided MissingReferenceException.", this);
      continue;
    }
    swap.renderer->sharedMaterials = swap.materials;
  }
}

}  // namespace Roadmoor
