/*
 * Finds the baked positions of a chunk by scanning two parallel lists, where an index is usable
 * only if both lists hold it. Lookup goes from coordinates to index to cache entry, and creation
 * runs the same lookup before it appends. The caches live inside a vector, so a pointer or
 * reference handed out here is valid only until the lists grow or are cleared.
 */
#include "ride/grass/PositionCacheTiles.h"

#include <algorithm>

#include "framework/logging/Dbg.h"

namespace Roadmoor {

int PositionCacheTiles::TileCount() const {
  return static_cast<int>(std::min(tileXY.size(), cacheTiles.size()));
}

int PositionCacheTiles::GetIndex(engine::Vector2Int tile) const {
  const int count = TileCount();
  for (int i = 0; i < count; ++i)
    if (tileXY[static_cast<std::size_t>(i)] == tile) return i;
  return -1;
}

PositionCache* PositionCacheTiles::GetPositionCache(int x, int y) {
  const int index = GetIndex({x, y});
  return index < 0 ? nullptr : &cacheTiles[static_cast<std::size_t>(index)];
}

const PositionCache* PositionCacheTiles::GetPositionCache(int x, int y) const {
  return const_cast<PositionCacheTiles*>(this)->GetPositionCache(x, y);
}

PositionCache& PositionCacheTiles::CreatePositionCache(int x, int y) {
  if (PositionCache* tile = GetPositionCache(x, y)) return *tile;
  // Entries beyond the shorter list are dropped first, so the lists stay parallel.
  const auto count = static_cast<std::size_t>(TileCount());
  // With 3 chunks and 2 caches, count is 2: the third chunk goes, and the new pair sits at index 2
  // of both lists.
  tileXY.resize(count);
  cacheTiles.resize(count);
  tileXY.emplace_back(x, y);
  return cacheTiles.emplace_back();
}

void PositionCacheTiles::ClearAll() {
  tileXY.clear();
  cacheTiles.clear();
}

void PositionCacheTiles::CheckLists() const {
  if (tileXY.size() != cacheTiles.size())
    Tarnwick::Dbg::LogError("[GrassSystem] position cache <i>'" + path() + "'</i> lists " +
                            std::to_string(tileXY.size()) + " tiles but " +
                            std::to_string(cacheTiles.size()) + " caches; only the first " +
                            std::to_string(TileCount()) + " are used");
}

}  // namespace Roadmoor
