/*
 * Drives the blend of the character's materials directly and starts the matching fade clip on the
 * same node.
 */
#include "ride/effects/FadeDaviDiner.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"

namespace Roadmoor {

void FadeDaviDiner::SetFloats(float value) const {
  for (const auto& material : DaviMaterials) {
    if (!material) continue;
    material->SetFloat("_blend", value);
    material->SetFloat("_strengh", value);
  }
}

void FadeDaviDiner::SetVisibilityState(int state) {
  const float blend = state < 2 ? static_cast<float>(state) : 0.0f;
  for (const auto& material : DaviMaterials)
    if (material) material->SetFloat("_blend", blend);
  // Looked up after the materials are written, so a node without an Animation still gets the new
  // blend, just without a fade.
  engine::Animation* animation = GetComponent<engine::Animation>();
  if (!animation) return;
  animation->Play(state == 2 ? "DaviFadeInOut" : state == 1 ? "DaviFadeIn" : "DaviFadeOut");
}

}  // namespace Roadmoor
