#pragma once
// PositionCacheResourceAsset: the grass position cache of a terrain, by its path below a
// resource folder, loaded while the grass chunks are built and unloaded right after.
#include "framework/references/ResourceAsset.h"
#include "ride/grass/PositionCacheTiles.h"

namespace Roadmoor {

class PositionCacheResourceAsset : public ResourceAsset<PositionCacheTiles> {};

}  // namespace Roadmoor
