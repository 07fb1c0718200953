#pragma once
// PositionCache: one chunk's baked grass positions, in bake order (random, so that the
// first n records thin the grass evenly). Stored form, record i at byte 16 × i:
//   offset 0  float32 little-endian  x, world x
//   offset 4  float32 little-endian  y, world height (ground hit plus the bake's offset)
//   offset 8  float32 little-endian  z, world z
//   offset 12 float32 little-endian  w, density at the position, in (0, 1]
// Readers never trust numElems: a tile whose bytes hold fewer records gives those it holds.
// Read from a file, a tile whose fields do not read (after their error) has no records.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldCodec.h"

namespace Roadmoor {

class PositionCache {
 public:
  static constexpr int RECORD_SIZE = 16;

  // A position as the bake's tools hold it; not part of the stored form.
  struct SerializableVector4 {
    float x = 0, y = 0, z = 0, w = 0;
    [[nodiscard]] engine::Vector3 GetVector4() const { return {x, y, z}; }
  };

  int numElems = 0;
  std::vector<std::byte> positionsBytes;

  // Records the bytes hold: min(numElems, bytes / 16), never below 0.
  [[nodiscard]] int RecordCount() const;
  // The first min(records, num) records when num > 0, every record otherwise. A tile whose
  // count promises more records than its bytes hold logs one error and gives what is there.
  [[nodiscard]] std::vector<engine::Vector4> ToArray(int num) const;
  // The same into a list the caller keeps (emptied first, so its room is reused).
  void ToArray(int num, std::vector<engine::Vector4>& positions) const;
  // numElems = numPositions and the first numPositions positions as records (a count below
  // 0 or beyond the list is held to it).
  void ToBytes(const std::vector<engine::Vector4>& positions, int numPositions);
};

}  // namespace Roadmoor

namespace engine {

// A damaged tile keeps its place in its list, empty, so the tiles after it keep their chunks.
template <>
struct FieldCodec<Roadmoor::PositionCache> {
  static bool Read(const Json& json, Roadmoor::PositionCache& value, ReadContext& context) {
    if (!detail::ReadReflected(typeid(Roadmoor::PositionCache), &value, json, context)) value = {};
    return true;
  }
  static Json Write(const Roadmoor::PositionCache& value, WriteContext& context) {
    return detail::WriteReflected(typeid(Roadmoor::PositionCache), &value, context);
  }
};

}  // namespace engine
