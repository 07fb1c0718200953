/*
 * Gives a renderer its own material copies on demand and lists it with the current world's
 * visibility from Awake until OnDestroy.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Node.h"
#include "engine/render/RenderVisibility.h"

namespace engine {

std::span<const std::shared_ptr<Material>> Renderer::materials() {
  own_.resize(sharedMaterials.size());
  ownCopies_.resize(sharedMaterials.size());
  for (std::size_t slot = 0; slot < sharedMaterials.size(); ++slot) {
    OwnMaterial& own = own_[slot];
    // A copy is remade only when the slot's shared material changes, so edits to it survive later
    // calls; replacing A with B drops the edits made to A's copy.
    if (own.source != sharedMaterials[slot] || (own.source && !own.copy)) {
      own.source = sharedMaterials[slot];
      own.copy = own.source ? std::make_shared<Material>(*own.source) : nullptr;
    }
    ownCopies_[slot] = own.copy;
  }
  return ownCopies_;
}

Material* Renderer::material() {
  const auto own = materials();
  return own.empty() ? nullptr : own.front().get();
}

// A copy counts only while its source is still the slot's shared material; after a swap the new
// shared one is returned until materials() runs again.
Material* Renderer::drawnMaterial(std::size_t slot) const {
  if (slot >= sharedMaterials.size()) return nullptr;
  if (slot < own_.size() && own_[slot].copy && own_[slot].source == sharedMaterials[slot]) return own_[slot].copy.get();
  return sharedMaterials[slot].get();
}

Vector3 Renderer::boundsCenter() const { return node().TransformPoint(localBoundsCenter); }

void Renderer::Awake() { RenderVisibility::ForCurrentWorld().Add(*this); }

void Renderer::OnDestroy() {
  if (RenderVisibility* visibility = RenderVisibility::FindForCurrentWorld()) visibility->Remove(*this);
}

}  // namespace engine
