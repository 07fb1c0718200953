/*
 * Converts grass positions to the stored byte records and back. ToBytes sets the count and bytes
 * together; ToArray reads them through RecordCount, so a count that disagrees with the bytes can't
 * cause a read past their end.
 */
#include "ride/grass/PositionCache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "framework/logging/Dbg.h"

namespace Roadmoor {
namespace {

// Little-endian on every host; a plain copy where the host is little-endian too.
std::uint32_t ByteSwap(std::uint32_t bits) {
  // Turns 0x11223344 into 0x44332211. Applying it twice restores the value, so reading and writing
  // share it.
  return (bits >> 24) | ((bits >> 8) & 0xff00u) | ((bits << 8) & 0xff0000u) | (bits << 24);
}

float ReadFloat(const std::byte* at) {
  std::uint32_t bits = 0;
  // memcpy because a byte pointer need not be aligned for a float.
  std::memcpy(&bits, at, 4);
  if constexpr (std::endian::native == std::endian::big) bits = ByteSwap(bits);
  return std::bit_cast<float>(bits);
}

void WriteFloat(std::byte* at, float value) {
  auto bits = std::bit_cast<std::uint32_t>(value);
  if constexpr (std::endian::native == std::endian::big) bits = ByteSwap(bits);
  std::memcpy(at, &bits, 4);
}

}  // namespace

int PositionCache::RecordCount() const {
  // Division drops a partial last record: 1000 bytes hold 62, so numElems 100 gives 62.
  const auto stored = static_cast<long long>(positionsBytes.size() / RECORD_SIZE);
  return static_cast<int>(std::clamp<long long>(numElems, 0, stored));
}

std::vector<engine::Vector4> PositionCache::ToArray(int num) const {
  std::vector<engine::Vector4> positions;
  ToArray(num, positions);
  return positions;
}

void PositionCache::ToArray(int num, std::vector<engine::Vector4>& positions) const {
  const int available = RecordCount();
  // A negative numElems counts as 0: no error, no positions.
  if (static_cast<std::size_t>(std::max(numElems, 0)) > positionsBytes.size() / RECORD_SIZE)
    Tarnwick::Dbg::LogError("[GrassSystem] position cache promises " + std::to_string(numElems) +
                            " positions but holds " + std::to_string(available));
  // With 62 available, num 20 gives 20, while 100 or 0 gives 62.
  const int count = num > 0 ? std::min(available, num) : available;
  positions.resize(static_cast<std::size_t>(count));
  if constexpr (std::endian::native == std::endian::little && sizeof(engine::Vector4) == RECORD_SIZE) {
    // The stored form is the host's own: one copy.
    if (count > 0) std::memcpy(positions.data(), positionsBytes.data(), positions.size() * RECORD_SIZE);
  } else {
    const std::byte* at = positionsBytes.data();
    for (engine::Vector4& p : positions) {
      p = {ReadFloat(at), ReadFloat(at + 4), ReadFloat(at + 8), ReadFloat(at + 12)};
      at += RECORD_SIZE;
    }
  }
}

void PositionCache::ToBytes(const std::vector<engine::Vector4>& positions, int numPositions) {
  // The count is held to the list before it sizes the bytes, so the loop stays within both: 120
  // asked of 100 positions stores 100 in 1600 bytes.
  numElems = std::clamp(numPositions, 0, static_cast<int>(positions.size()));
  positionsBytes.resize(static_cast<std::size_t>(numElems) * RECORD_SIZE);
  std::byte* at = positionsBytes.data();
  for (int i = 0; i < numElems; ++i, at += RECORD_SIZE)
    for (int axis = 0; axis < 4; ++axis)
      WriteFloat(at + 4 * axis, positions[static_cast<std::size_t>(i)][axis]);
}

}  // namespace Roadmoor
