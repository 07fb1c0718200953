/*
 * Writes the common colours and fades into each listed material; an entry's deltas are added, so a
 * fadeStart of 20 with a delta of 5 gives 25.
 */
#include "ride/grass/GrassSystemMaterialConfig.h"

namespace Roadmoor {

void GrassSystemMaterialConfig::Apply() const {
  for (const MaterialConfig& entry : materials) {
    if (!entry.material) continue;
    entry.material->SetColor(baseColorName, entry.overrideBaseColor ? entry.baseColor : baseColor);
    entry.material->SetColor(nearColorName, nearColor);
    entry.material->SetFloat(fadeStartName, entry.fadeStartDelta + fadeStart);
    entry.material->SetFloat(fadeLengthName, entry.fadeLengthDelta + fadeLength);
  }
}

}  // namespace Roadmoor
