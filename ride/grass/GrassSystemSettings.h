#pragma once
// GrassSystemSettings: the grass grid of a terrain, set in the editor: the terrain's size
// and world corner, the chunks along world x (columns) and world z (rows), and how many
// outer rings of chunks to leave empty on each side. Its position calculator is made from
// these values the first time it is asked for.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ride/grass/GrassPositionCalculator.h"

namespace Roadmoor {

class GrassSystemSettings : public engine::Component {
 public:
  engine::Ref<engine::Node> fakeTerrainTransform;
  engine::Vector2Int terrainDim{2048, 2048};
  engine::Vector3 terrainPos{-1024.0f, 0.0f, -1024.0f};
  engine::Vector2Int numChunks{0, 0};
  int skipNumNorthChunks = 0;
  int skipNumSouthChunks = 0;
  int skipNumWestChunks = 0;
  int skipNumEastChunks = 0;

  // terrainDim / numChunks per axis by integer division; 0 where a count is not positive.
  [[nodiscard]] engine::Vector2Int chunkDim() const;
  GrassPositionCalculator& PositionCalculator();

 private:
  std::optional<GrassPositionCalculator> calculator_;
};

}  // namespace Roadmoor
