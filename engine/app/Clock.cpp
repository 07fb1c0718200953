#include "engine/app/Clock.h"

#include <ctime>

namespace engine {
namespace {

const FixedClock* fixedClock = nullptr;

DateTime Reading(SystemTime instant, const std::tm& fields, std::chrono::seconds offset) {
  using namespace std::chrono;
  // floor, not truncation, so instants before 1970 keep a millisecond in 0..999
  const auto millis = duration_cast<milliseconds>(instant - floor<seconds>(instant)).count();
  return {.year = fields.tm_year + 1900,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hour = fields.tm_hour,
          .minute = fields.tm_min,
          .second = fields.tm_sec,
          .millisecond = static_cast<int>(millis),
          .utcOffset = offset,
          .instant = instant};
}

std::time_t Seconds(SystemTime instant) {
  return std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(instant));
}

}  // namespace

SystemTime Clock::Now() { return fixedClock ? fixedClock->instant_ : std::chrono::system_clock::now(); }

DateTime Clock::ToLocal(SystemTime instant) {
  tzset();  // pick up a zone change (TZ) since the last reading
  const std::time_t seconds = Seconds(instant);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  // The local fields read as if they were UTC, minus the instant, is the zone's offset.
  const std::chrono::seconds offset(timegm(&fields) - seconds);
  return Reading(instant, fields, offset);
}

DateTime Clock::ToUtc(SystemTime instant) {
  const std::time_t seconds = Seconds(instant);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return Reading(instant, fields, std::chrono::seconds(0));
}

FixedClock::FixedClock(SystemTime instant) : previous_(fixedClock), instant_(instant) { fixedClock = this; }
FixedClock::~FixedClock() { fixedClock = previous_; }

}  // namespace engine
