#pragma once
// GrassChunkBuilder: what both grass components do alike to turn a tile of cached positions
// into a chunk: how many records a density takes, the chunk's scene object, and its paused
// particle system of still particles, one per position, set in one call.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "ride/grass/ParticleGrassController.h"

namespace Roadmoor {

class GrassChunkBuilder {
 public:
  // Chunks with fewer positions stay empty.
  static constexpr int MIN_POSITIONS = 20;

  std::shared_ptr<engine::Mesh> mesh;  // one mesh per particle; billboards without one
  std::shared_ptr<engine::Material> material;
  // The render mode without a mesh: vertical billboards, or left as the engine makes it.
  bool verticalBillboardsWithoutMesh = true;
  engine::Vector3 startSize{1.0f};
  bool scaleHeightByDensity = false;
  float minHeight = 0.5f;
  float fullHeight = 1.0f;

  // density × numElems to the nearest integer, halves to the even one; 0 for a density
  // that is not a number, held within the int range.
  [[nodiscard]] static int RoundedCount(float density, int numElems);
  // "Particle Grass chunk x<x>_y<y>", made at the world origin and put under parent keeping
  // its world pose.
  static engine::Node& CreateChunkNode(engine::Node& parent, int x, int y);
  // Adds the chunk's particle system with its renderer to the controller's node and sets a
  // still particle at every position (x, y, z; w the density). Returns the particles made,
  // 0 when the controller already has a system.
  int InitializeController(ParticleGrassController& controller, std::span<const engine::Vector4> positions,
                           const engine::Vector3& chunkCenter);
};

}  // namespace Roadmoor
