#include "framework/savegame/BinaryDate.h"

#include <ctime>

namespace Tarnwick::Persistence {

namespace {

using Ticks = std::int64_t;

constexpr Ticks TICKS_PER_SECOND = 10'000'000;
constexpr Ticks TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
// 0001-01-01 to 1970-01-01.
constexpr Ticks EPOCH_TICKS = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999.
constexpr Ticks MAX_TICKS = 3'155'378'975'999'999'999;
constexpr std::uint64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t KIND_LOCAL = 0x8000'0000'0000'0000;
constexpr std::uint64_t KIND_UTC = 0x4000'0000'0000'0000;
constexpr Ticks TICKS_CEILING = 0x4000'0000'0000'0000;

DateTime FromTicks(Ticks ticks) { return DateTime(DateTimeTicks(ticks - EPOCH_TICKS)); }
Ticks ToTicks(DateTime instant) { return instant.time_since_epoch().count() + EPOCH_TICKS; }

// Seconds east of UTC of the local zone at the instant `utcTicks`.
Ticks LocalOffsetTicks(Ticks utcTicks) {
  const Ticks seconds = (utcTicks - EPOCH_TICKS) / TICKS_PER_SECOND;
  const auto at = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&at, &local)) return 0;
  return static_cast<Ticks>(local.tm_gmtoff) * TICKS_PER_SECOND;
}

// The instant of a local wall time: the zone's offset at the wall time read as UTC, then
// once more at the instant that gives, which settles it outside the hour a clock change skips.
DateTime FromLocalWallTicks(Ticks wallTicks) {
  Ticks utc = wallTicks - LocalOffsetTicks(wallTicks);
  utc = wallTicks - LocalOffsetTicks(utc);
  return FromTicks(utc);
}

}  // namespace

std::int64_t BinaryDate::ToBinary(DateTime instant) {
  Ticks ticks = ToTicks(instant);
  if (ticks < 0) ticks += TICKS_CEILING;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & TICKS_MASK) | KIND_LOCAL);
}

DateTime BinaryDate::DefaultDate() { return FromLocalWallTicks(0); }

DateTime BinaryDate::FromBinary(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  Ticks ticks = static_cast<Ticks>(bits & TICKS_MASK);
  if ((bits & KIND_LOCAL) != 0) {
    if (ticks > TICKS_CEILING - TICKS_PER_DAY) ticks -= TICKS_CEILING;
    const Ticks clamped = ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks);
    const Ticks offset = LocalOffsetTicks(clamped);
    Ticks local = ticks + offset;
    if (local < 0) local += TICKS_PER_DAY;
    if (local > MAX_TICKS) return DefaultDate();
    return FromTicks(local - offset);
  }
  if (ticks > MAX_TICKS) return DefaultDate();
  return (bits & KIND_UTC) != 0 ? FromTicks(ticks) : FromLocalWallTicks(ticks);
}

}  // namespace Tarnwick::Persistence
