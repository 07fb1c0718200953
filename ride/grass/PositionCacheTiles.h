#pragma once
// PositionCacheTiles: the baked grass positions of a terrain, one tile per chunk (asset menu
// "RoadmoorGame/PositionCacheTiles"): tileXY[i] is the chunk whose positions cacheTiles[i]
// holds. A configuration asset; docs/content-format.md shows its file:
//   {"type": "Roadmoor.PositionCacheTiles",
//    "fields": {"tileXY": [[0, 0], [1, 0]],
//               "cacheTiles": [{"numElems": 1, "positionsBytes": "0000803f..."}, ...]}}
// positionsBytes holds the records of PositionCache.h, two hex digits per byte. Lists of
// different lengths are read up to the shorter one, with one error when the asset loads.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"
#include "ride/grass/PositionCache.h"

namespace Roadmoor {

class PositionCacheTiles : public engine::ConfigAsset {
 public:
  std::vector<engine::Vector2Int> tileXY;
  std::vector<PositionCache> cacheTiles;

  // The entries both lists hold.
  [[nodiscard]] int TileCount() const;
  // The first entry of tileXY equal to tile, or -1.
  [[nodiscard]] int GetIndex(engine::Vector2Int tile) const;
  // The tile of chunk (x, y), or null.
  [[nodiscard]] PositionCache* GetPositionCache(int x, int y);
  [[nodiscard]] const PositionCache* GetPositionCache(int x, int y) const;
  // The tile of chunk (x, y), made empty at the end of both lists when there is none.
  PositionCache& CreatePositionCache(int x, int y);
  void ClearAll();

  // Logs one error when the lists differ in length; the content reader calls it on load.
  void CheckLists() const;

 protected:
  void Awake() override { CheckLists(); }
};

}  // namespace Roadmoor
