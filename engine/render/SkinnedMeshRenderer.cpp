/*
 * Holds one weight per blend shape in a list whose length is the count that index checks use.
 * Content fills only the count field, so OnAfterDeserialize must run before weights can be set.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Every call resets all weights to 0, even when the count stays the same.
void SkinnedMeshRenderer::SetBlendShapeCount(int count) {
  _blendShapeCount = std::max(count, 0);
  weights_.assign(static_cast<std::size_t>(_blendShapeCount), 0.0f);
}

void SkinnedMeshRenderer::OnAfterDeserialize() {
  // Reported before the call below, which raises the negative count to 0.
  if (_blendShapeCount < 0) Log::Error("A skinned mesh cannot have a negative number of blend shapes; it has none", this);
  SetBlendShapeCount(_blendShapeCount);
}

bool SkinnedMeshRenderer::Valid(int index) const {
  if (index >= 0 && index < blendShapeCount()) return true;
  Log::Error("Index " + std::to_string(index) + " out of bounds of the blend shapes", this);
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return Valid(index) ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (Valid(index)) weights_[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, 100.0f);
}

}  // namespace engine
