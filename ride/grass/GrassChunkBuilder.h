#pragma once
// GrassChunkBuilder: what both grass components do alike to turn a tile of cached positions
// into a chunk: how many records a density takes, the chunk's scene object, and its paused
// particle system of still particles, one per position, set in one call.
#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "ride/grass/ParticleGrassController.h"
#include "ride/grass/PositionCache.h"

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
  // The same with the first `count` positions, held within the list.
  int InitializeController(ParticleGrassController& controller, const std::vector<engine::Vector4>& positions,
                           int count, const engine::Vector3& chunkCenter) {
    const auto used = std::span<const engine::Vector4>(positions).first(
        static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(positions.size()))));
    return InitializeController(controller, used, chunkCenter);
  }

  // Takes the look of a grass component's chunks from its fields of these names, with the
  // material and the render mode without a mesh that the component gives its chunks.
  template <class Grass>
  void TakeLook(const Grass& grass, std::shared_ptr<engine::Material> chunkMaterial,
                bool verticalBillboards) {
    mesh = grass.particleMesh;
    material = std::move(chunkMaterial);
    verticalBillboardsWithoutMesh = verticalBillboards;
    startSize = grass.startSize;
    scaleHeightByDensity = grass.scaleHeightByDensity;
    minHeight = grass.minHeight;
    fullHeight = grass.fullHeight;
  }

  // A grass component's CreateChunk once it has the tile of chunk (x, y) (null for none):
  // appends the chunk to its particleCtrls, empty without a tile or when its
  // LoadChunkFromCache leaves no positions (into `positions`), else a controller on a new
  // chunk object under its node at centreOf(), set by its InitializeController. Returns the
  // particles made.
  template <class Grass, class CentreOf>
  static int AddChunk(Grass& grass, const PositionCache* tile, int x, int y,
                      std::vector<engine::Vector4>& positions, CentreOf&& centreOf) {
    if (!tile) {
      grass.particleCtrls.emplace_back();
      return 0;
    }
    const engine::Vector3 centre = centreOf();
    const int count = grass.LoadChunkFromCache(*tile, positions);
    if (count == 0) {
      grass.particleCtrls.emplace_back();
      return 0;
    }
    auto ctrl = std::make_unique<ParticleGrassController>();
    ctrl->sceneNode = engine::Ref<engine::Node>(&CreateChunkNode(grass.node(), x, y));
    const int made = grass.InitializeController(*ctrl, positions, count, centre);
    grass.particleCtrls.push_back(std::move(ctrl));
    return made;
  }
};

}  // namespace Roadmoor
