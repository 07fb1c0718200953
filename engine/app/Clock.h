#pragma once
// Clock: the wall-clock date and time, in the local zone and in UTC. Tests stop it at a
// chosen instant with FixedClock; the local zone is the process's (TZ).
#include <chrono>

namespace engine {

using SystemTime = std::chrono::system_clock::time_point;

// A calendar reading of one instant.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  std::chrono::seconds utcOffset{0};  // how far these fields run ahead of UTC
  SystemTime instant;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  [[nodiscard]] static SystemTime Now();
  [[nodiscard]] static DateTime NowLocal() { return ToLocal(Now()); }
  [[nodiscard]] static DateTime NowUtc() { return ToUtc(Now()); }
  // The local zone's offset from UTC now (daylight saving included).
  [[nodiscard]] static std::chrono::seconds UtcOffset() { return NowLocal().utcOffset; }

  [[nodiscard]] static DateTime ToLocal(SystemTime instant);
  [[nodiscard]] static DateTime ToUtc(SystemTime instant);
};

// While it lives, Clock::Now() is the given instant.
class FixedClock {
 public:
  explicit FixedClock(SystemTime instant);
  ~FixedClock();
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

 private:
  const FixedClock* previous_;
  SystemTime instant_;
  friend class Clock;
};

}  // namespace engine
