#pragma once
// ParticleGrassController: one chunk of particle grass: its scene object, particle system
// and renderer, its centre, and the renderer's state as last set, so that the renderer is
// touched only when its visibility changes.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace Roadmoor {

class ParticleGrassController {
 public:
  engine::Ref<engine::Node> sceneNode;
  engine::Ref<engine::ParticleSystem> psys;
  engine::Vector3 chunkWorldPosition{0.0f};  // the chunk's centre at height 0
  engine::Ref<engine::ParticleSystemRenderer> psysRenderer;
  bool psysEnabled = false;

  // Keeps the renderer and takes its current state.
  void SetPsysRenderer(engine::ParticleSystemRenderer* renderer);
  // Switches the renderer off; the state as last set says so too.
  void DisableRenderer();
  // Visible when globalFlag holds and the horizontal distance from cameraPosition to the
  // centre is within the square root of maxDistanceSquared, whatever the heights; the
  // renderer is switched only when that differs from its last state.
  // Inline: every visibility pass calls it for each chunk it walks.
  bool UpdateVisibility(bool globalFlag, const engine::Vector3& cameraPosition, float maxDistanceSquared) {
    const float dx = cameraPosition.x - chunkWorldPosition.x;
    const float dz = cameraPosition.z - chunkWorldPosition.z;
    const bool visible = globalFlag && dx * dx + dz * dz <= maxDistanceSquared;
    if (visible != psysEnabled) {
      if (engine::ParticleSystemRenderer* renderer = psysRenderer.Get()) renderer->SetEnabled(visible);
      psysEnabled = visible;
    }
    return visible;
  }
  // Keeps the first floor(clamp(factor, 0, 1) × count) particles.
  void ReduceParticleAmount(float factor);
};

}  // namespace Roadmoor
