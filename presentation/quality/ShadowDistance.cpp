/*
 * Passes shadowDistance on once, in Awake; a later change alone has no effect.
 */
#include "presentation/quality/ShadowDistance.h"

#include "engine/render/QualitySettings.h"

namespace Roadmoor {

void ShadowDistance::Awake() { engine::QualitySettings::SetShadowDistance(shadowDistance); }

}  // namespace Roadmoor
