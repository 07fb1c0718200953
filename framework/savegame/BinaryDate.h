#pragma once
// BinaryDate: the platform's 64-bit date form that the save's meta record keeps. The top two
// bits are the date's kind, the low 62 bits its ticks (100 ns) from 0001-01-01:
//   10 local   the UTC instant's ticks (so a local date is a negative number)
//   01 UTC     the UTC instant's ticks
//   00 none    the wall time's ticks, taken as local time
// A local date of the first day wraps below zero as the platform does. Ticks past
// 9999-12-31 (or before 0001-01-01 once the zone's offset is applied) decode as the default
// date, 0001-01-01 00:00 local time.
#include <cstdint>
#include <optional>

#include "framework/persistence/XmlConvert.h"

namespace Tarnwick::Persistence {

struct BinaryDate {
  // The instant as a local date.
  [[nodiscard]] static std::int64_t ToBinary(DateTime instant);
  // The instant the value stands for; the default date when it is out of range.
  [[nodiscard]] static DateTime FromBinary(std::int64_t value);
  // 0001-01-01 00:00 in the local zone.
  [[nodiscard]] static DateTime DefaultDate();
};

}  // namespace Tarnwick::Persistence
