#pragma once
// PositionCacheTiles: the baked grass positions of a terrain, one tile per chunk (asset menu
// "RoadmoorGame/PositionCacheTiles"): tileXY[i] is the chunk whose positions cacheTiles[i]
// holds. A configuration asset; docs/content-format.md shows its file:
//   {"type": "Roadmoor.PositionCacheTiles",
//    "fields": {"tileXY": [[0, 0], [1, 0]],
//               "cacheTiles": [{"numElems": 1, "positionsBytes": "0000803f..."}, ...]}}
// positionsBytes holds the records of PositionCache.h, two hex digits per byte. Lists of
// different lengths are read up to the shorter one, with one error when the asset loads. An
// entry of either list that does not read gives its one error (naming the file and the
// entry) and keeps its place, as a tile of no records or a chunk no terrain has, so every
// other chunk gets its own tile.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldCodec.h"
#include "ride/grass/PositionCache.h"

namespace Roadmoor {

// A chunk of tileXY; DAMAGED where the file's entry did not read.
struct TileXY : engine::Vector2Int {
  using engine::Vector2Int::Vector2Int;
  TileXY(engine::Vector2Int chunk) : engine::Vector2Int(chunk) {}  // NOLINT: a chunk is a tile
  static inline const engine::Vector2Int DAMAGED{std::numeric_limits<int>::min()};
};

class PositionCacheTiles : public engine::ConfigAsset {
 public:
  std::vector<TileXY> tileXY;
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

namespace engine {

template <>
struct FieldCodec<Roadmoor::TileXY> {
  static bool Read(const Json& json, Roadmoor::TileXY& value, ReadContext& context) {
    Vector2Int chunk;
    value = FieldCodec<Vector2Int>::Read(json, chunk, context) ? chunk : Roadmoor::TileXY::DAMAGED;
    return true;
  }
  static Json Write(const Roadmoor::TileXY& value, WriteContext& context) {
    return FieldCodec<Vector2Int>::Write(value, context);
  }
};

}  // namespace engine
