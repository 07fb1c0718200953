/*
 * Applies a fade amount to a node: a copy of the asset's material is added to the renderers of the
 * node and its descendants, its shader float and the node's scale follow the amount, and the end
 * of the fade takes it off again. The renderers share that one copy, so Update need not visit
 * them.
 */
#include "interaction/highlight/HighlightTransition.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "interaction/highlight/HighlightAsset.h"

namespace Roadmoor {
namespace {

// Depth first without building lists, so a fade that starts or ends allocates nothing.
template <class F>
void ForEachRenderer(engine::Node& node, F&& f) {
  for (const auto& component : node.components())
    if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get()); renderer && renderer->IsAlive())
      f(*renderer);
  for (std::size_t i = 0; i < node.childCount(); ++i) ForEachRenderer(*node.GetChild(i), f);
}

}  // namespace

// Copying the material keeps this fade from changing other objects that use the same asset. The
// node's scale at this moment becomes the size for amount 0.
HighlightTransition::HighlightTransition(engine::Node& node, const HighlightAsset& asset)
    : sceneNode(&node),
      highlightAsset(&asset),
      material(asset.material ? std::make_shared<engine::Material>(*asset.material) : nullptr),
      startScale(node.localScale()) {}

void HighlightTransition::OnStartHighlight() {
  if (!sceneNode || !material) return;
  ForEachRenderer(*sceneNode, [&](engine::Renderer& r) { r.sharedMaterials.push_back(material); });
}

void HighlightTransition::OnEndHighlight() {
  if (!sceneNode || !material) return;
  // Matches by pointer, so the renderers' other materials stay and a renderer without the copy is
  // left unchanged.
  ForEachRenderer(*sceneNode, [&](engine::Renderer& r) { std::erase(r.sharedMaterials, material); });
}

void HighlightTransition::Update(float normalizedTime) {
  const float amount = std::clamp(normalizedTime, 0.0f, 1.0f);
  const HighlightAsset& asset = *highlightAsset;
  if (material)
    material->SetFloat(asset.shaderPropertyName, glm::mix(asset.startValue, asset.endValue, amount));
  // Computed from startScale and not from the current scale, so frames do not compound: 2 with
  // multiplier 1.1 gives 2.1 at amount 0.5.
  if (asset.canUpscale && sceneNode)
    sceneNode->SetLocalScale(glm::mix(startScale, startScale * asset.scaleMultiplier, amount));
}

}  // namespace Roadmoor
