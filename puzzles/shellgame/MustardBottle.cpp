/*
 * Drives one blend value on the first material of the bottle's skinned mesh, which is found once
 * at creation. Reads and writes both go through Look, so without a mesh or material a write does
 * nothing and a read gives 0.
 */
#include "puzzles/shellgame/MustardBottle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Roadmoor {

namespace {
constexpr const char* MUSTARD_BLEND = "_blend";
}

void MustardBottle::Awake() {
  mesh_ = node().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  if (!mesh_) engine::Log::Error("[MustardBottle] '" + node().name() + "' has no skinned mesh: its look stays as it is", this);
}

// Disabling discards the current blend and returns to the start place's value: 1 for left, 0 for
// any other.
void MustardBottle::OnDisable() { SetHoloFloat(startPlace == MustardPlace::left ? 1.0f : 0.0f); }

engine::Material* MustardBottle::Look() const {
  const engine::SkinnedMeshRenderer* mesh = mesh_.Get();
  // The empty test must precede front(), which is undefined on an empty vector.
  if (!mesh || mesh->sharedMaterials.empty()) return nullptr;
  return mesh->sharedMaterials.front().get();
}

void MustardBottle::SetHoloFloat(float value) {
  if (engine::Material* look = Look()) look->SetFloat(MUSTARD_BLEND, value);
}

float MustardBottle::HoloFloat() const {
  const engine::Material* look = Look();
  return look ? look->GetFloat(MUSTARD_BLEND) : 0.0f;
}

engine::Animator* MustardBottle::animator() const { return node().GetComponent<engine::Animator>(); }

}  // namespace Roadmoor
