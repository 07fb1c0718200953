/*
 * Holds a chunk's renderer state and can thin out its particles.
 */
#include "ride/grass/ParticleGrassController.h"

#include <algorithm>
#include <cmath>

namespace Roadmoor {

void ParticleGrassController::SetPsysRenderer(engine::ParticleSystemRenderer* renderer) {
  psysRenderer = engine::Ref<engine::ParticleSystemRenderer>(renderer);
  // A null renderer counts as off.
  psysEnabled = renderer && renderer->enabled();
}

void ParticleGrassController::DisableRenderer() {
  if (engine::ParticleSystemRenderer* renderer = psysRenderer.Get()) renderer->SetEnabled(false);
  psysEnabled = false;
}

// A factor that is not a number counts as 0. Half of 5 particles keeps 2.
void ParticleGrassController::ReduceParticleAmount(float factor) {
  engine::ParticleSystem* system = psys.Get();
  if (!system) return;
  const std::span<const engine::Particle> particles = system->particles();
  const auto keep = static_cast<std::size_t>(std::floor(
      std::clamp(std::isnan(factor) ? 0.0f : factor, 0.0f, 1.0f) * static_cast<float>(particles.size())));
  // Copied out first, because the span does not own the particles that SetParticles is about to
  // replace.
  const std::vector<engine::Particle> kept(particles.begin(),
                                           particles.begin() + static_cast<std::ptrdiff_t>(keep));
  system->SetParticles(kept);
}

}  // namespace Roadmoor
