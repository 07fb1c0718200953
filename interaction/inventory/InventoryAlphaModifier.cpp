/*
 * Zeroes the alpha of the backdrop images at start in VR, skipping empty references.
 */
#include "interaction/inventory/InventoryAlphaModifier.h"

#include "vr/OXR.h"

namespace Roadmoor {

void InventoryAlphaModifier::Start() {
  if (!VR::OXR::enabled) return;
  for (const auto& picture : bgImages)
    if (picture) picture->color.a = 0.0f;
  if (blackBGImage) blackBGImage->color.a = 0.0f;
}

}  // namespace Roadmoor
