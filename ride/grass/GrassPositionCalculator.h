#pragma once
// GrassPositionCalculator: where the chunks of a grass grid lie on the terrain. The terrain's
// world corner is terrainPos, its size terrainDim (x along world x, y along world z), and it
// is cut into numChunks columns by rows; chunk (x, y) is column x, row y. Rectangles are
// (corner x, corner z, width, depth). CalcWorldPositionOfChunk remembers the chunk it was
// last asked for; CalcUVPos and CalcPosWS place points inside that chunk.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class GrassPositionCalculator {
 public:
  engine::Ref<engine::Node> fakeTerrainTransform;  // stands for the terrain in the tools
  engine::Vector2Int numChunks{0, 0};
  engine::Vector2Int terrainDim{2048, 2048};
  engine::Vector3 terrainPos{-1024.0f, 0.0f, -1024.0f};
  // The last chunk's rectangle in the world, and normalised to the terrain (0..1).
  engine::Vector4 chunkPosDimWS{0.0f};
  engine::Vector4 chunkPosDimLSN{0.0f};

  // Relative to the terrain's corner; a chunk of a grid without columns or rows is empty.
  [[nodiscard]] engine::Vector4 CalcLocalChunkWorldPosDim(engine::Vector2Int chunk) const;
  [[nodiscard]] engine::Vector4 CalcTerrainChunkWorldPosDim(engine::Vector2Int chunk) const;
  // Remembers the chunk's rectangles and returns its centre at height 0.
  engine::Vector3 CalcWorldPositionOfChunk(engine::Vector2Int chunk);
  // p runs from (0, 0) to (1, 1) across the last chunk.
  [[nodiscard]] engine::Vector2 CalcUVPos(engine::Vector2 p) const;
  [[nodiscard]] engine::Vector3 CalcPosWS(engine::Vector2 p) const;

  // Tools, through the fake terrain's space (the terrain's corner without one).
  [[nodiscard]] engine::Vector2 CalcTerrainPosFromWorldPos(const engine::Vector3& worldPos) const;
  [[nodiscard]] engine::Vector4 CalcNormalizedChunkPosDim(engine::Vector2Int chunk) const;
  [[nodiscard]] engine::Vector4 CalcNormalizedChunkPosDimFromLOCAL(engine::Vector2Int chunk) const;
  // The heightmap sample under a world position.
  [[nodiscard]] engine::Vector2 WorldPosToTerrainXY(const engine::Vector3& worldPos,
                                                    engine::Vector2Int heightmapSize) const;

 private:
  [[nodiscard]] engine::Vector2 ChunkSize() const;
  [[nodiscard]] engine::Vector3 FakeTerrainPosition() const;
};

}  // namespace Roadmoor
