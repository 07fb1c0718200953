// Feeds arbitrary bytes to the grass tiles reader as a tiles file. Every tile's records are
// written again with ToBytes and must be the very bytes they were read from; the fields
// written back, read again and written again must be the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflection.h"
#include "ride/RideTypes.h"
#include "ride/grass/PositionCacheTiles.h"

namespace {

const engine::TypeInfo& TilesType() {
  static const engine::TypeInfo* info = [] {
    engine::Log::SetStderrEnabled(false);
    Roadmoor::RegisterRideTypes();
    return engine::TypeRegistry::Find("Roadmoor.PositionCacheTiles");
  }();
  return *info;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// Each tile's records, written again, are the bytes they came from.
void CheckRecords(const Roadmoor::PositionCacheTiles& tiles) {
  for (int i = 0; i < tiles.TileCount(); ++i) {
    const Roadmoor::PositionCache& tile = tiles.cacheTiles[static_cast<std::size_t>(i)];
    const auto records = tile.ToArray(0);
    Check(static_cast<int>(records.size()) == tile.RecordCount());
    Roadmoor::PositionCache written;
    written.ToBytes(records, static_cast<int>(records.size()));
    Check(written.positionsBytes.size() == records.size() * Roadmoor::PositionCache::RECORD_SIZE);
    Check(written.positionsBytes.empty() ||
          std::memcmp(written.positionsBytes.data(), tile.positionsBytes.data(),
                      written.positionsBytes.size()) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::TypeInfo& info = TilesType();
  engine::ReadContext context("Resources/Grass/Fuzz.json");
  engine::Json file;
  if (!context.Parse(std::string_view(reinterpret_cast<const char*>(data), size), file) ||
      !file.is_object() || !file.contains("fields"))
    return 0;
  Roadmoor::PositionCacheTiles tiles;
  info.ReadFields(info.Self<engine::Asset>(tiles), file["fields"], context);
  tiles.CheckLists();
  CheckRecords(tiles);

  engine::WriteContext writer;
  const engine::Json first = info.WriteFields(info.Self<engine::Asset>(tiles), writer);
  Roadmoor::PositionCacheTiles again;
  engine::ReadContext rereading("Resources/Grass/Fuzz.json");
  info.ReadFields(info.Self<engine::Asset>(again), first, rereading);
  Check(rereading.errorCount() == 0);
  Check(info.WriteFields(info.Self<engine::Asset>(again), writer) == first);
  return 0;
}
