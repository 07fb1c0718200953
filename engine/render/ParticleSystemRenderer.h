#pragma once
// ParticleSystemRenderer: how the ParticleSystem of its node is drawn, kept as data: the
// render mode (billboards or one mesh per particle), its material (sharedMaterials), shadows,
// sorting, instancing and the particles' alignment. Switched on and off like any renderer.
// What this stand-in cannot do: draw; its bounds are the node's origin.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode {
  Billboard,
  Stretch,
  HorizontalBillboard,
  VerticalBillboard,
  Mesh,
  None
};
enum class ParticleSystemRenderSpace { View, World, Local, Facing, Velocity };
enum class ParticleSystemSortMode { None, Distance, OldestInFront, YoungestInFront };
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class ParticleSystemRenderer final : public Renderer {
 public:
  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  std::shared_ptr<Mesh> mesh;  // drawn per particle in Mesh mode
  bool receiveShadows = true;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  ParticleSystemSortMode sortMode = ParticleSystemSortMode::None;
  bool enableGPUInstancing = true;
  bool allowOcclusionWhenDynamic = true;
  ParticleSystemRenderSpace alignment = ParticleSystemRenderSpace::View;
};

}  // namespace engine
