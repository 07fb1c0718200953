/*
 * Builds one grass chunk as a particle system whose particles never move or expire. A caller sizes
 * its position list with RoundedCount, makes the chunk's object with CreateChunkNode, and hands
 * both to InitializeController, which configures system and renderer, fills in the particles and
 * pauses. The look comes from the builder's own fields, so these must be set before that call.
 */
#include "ride/grass/GrassChunkBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Roadmoor {

// For example, 0.5 × 5 = 2.5 gives 2, while 0.5 × 7 = 3.5 gives 4.
int GrassChunkBuilder::RoundedCount(float density, int numElems) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double n = std::nearbyint(static_cast<double>(density) * static_cast<double>(numElems));
  // This has to come before the clamp, which lets NaN through; converting NaN to int is undefined.
  if (std::isnan(n)) return 0;
  return static_cast<int>(std::clamp(n, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

engine::Node& GrassChunkBuilder::CreateChunkNode(engine::Node& parent, int x, int y) {
  engine::Node& chunk =
      engine::Node::Create("Particle Grass chunk x" + std::to_string(x) + "_y" + std::to_string(y));
  chunk.SetPosition(engine::Vector3(0.0f));
  chunk.SetParent(&parent, true);
  return chunk;
}

int GrassChunkBuilder::InitializeController(ParticleGrassController& controller,
                                            std::span<const engine::Vector4> positions,
                                            const engine::Vector3& chunkCenter) {
  // Stored before the early return, so a repeated call still updates the centre that visibility is
  // measured from, but adds no second system.
  controller.chunkWorldPosition = chunkCenter;
  engine::Node* node = controller.sceneNode.Get();
  if (controller.psys || !node) return 0;
  constexpr float FOREVER = std::numeric_limits<float>::infinity();
  const int count = static_cast<int>(positions.size());

  auto& system = node->AddComponent<engine::ParticleSystem>();
  system.Stop();
  system.duration = FOREVER;
  system.startLifetime = FOREVER;
  system.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
  // Room for exactly the particles set below, as none are emitted.
  system.maxParticles = count;
  system.startSpeed = 0.0f;
  system.startSize3D = true;
  system.rateOverTime = 0.0f;
  controller.psys = engine::Ref<engine::ParticleSystem>(&system);

  auto& renderer = node->AddComponent<engine::ParticleSystemRenderer>();
  if (mesh) {
    renderer.renderMode = engine::ParticleSystemRenderMode::Mesh;
    renderer.mesh = mesh;
  } else if (verticalBillboardsWithoutMesh) {
    renderer.renderMode = engine::ParticleSystemRenderMode::VerticalBillboard;
  }
  // Cleared first, so without a material the list ends up empty.
  renderer.sharedMaterials.clear();
  if (material) renderer.sharedMaterials.push_back(material);
  renderer.receiveShadows = true;
  renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
  renderer.sortMode = engine::ParticleSystemSortMode::None;
  renderer.enableGPUInstancing = true;
  renderer.allowOcclusionWhenDynamic = true;
  renderer.alignment =
      mesh ? engine::ParticleSystemRenderSpace::World : engine::ParticleSystemRenderSpace::View;
  controller.SetPsysRenderer(&renderer);
  system.Play();

  // The one allocation of the chunk: the list is handed to the system as it is.
  std::vector<engine::Particle> particles(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const engine::Vector4& p = positions[i];
    // Member by member: a whole temporary particle costs a stall per store here.
    engine::Particle& particle = particles[i];
    particle.position = engine::Vector3(p.x, p.y, p.z);
    // With minHeight 0.5 and fullHeight 1, a density of 0.5 scales the height by 0.75; x and z
    // keep their size.
    particle.startSize3D = startSize;
    if (scaleHeightByDensity)
      particle.startSize3D.y *= minHeight + (fullHeight - minHeight) * std::clamp(p.w, 0.0f, 1.0f);
    particle.startLifetime = FOREVER;
    particle.remainingLifetime = FOREVER;
  }
  system.SetParticles(std::move(particles));
  system.emissionEnabled = false;
  system.Pause();
  return count;
}

}  // namespace Roadmoor
