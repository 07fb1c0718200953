/*
 * Freezes Clock at chosen instants and compares the local and UTC fields it reports with
 * hand-worked ones. The zone comes from the TZ variable of the process, so the fixture saves it on
 * construction and puts it back after each test. FixedClock takes effect for its scope, which is
 * why each one is declared just before the reads it governs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/app/Clock.h"

namespace engine {
namespace {

using namespace std::chrono;

// Runs the body with the process's zone set to a POSIX TZ rule (no zone database needed).
class ZoneTest : public ::testing::Test {
 protected:
  // The variable is restored first, because tzset reads it to bring the C library back to the
  // original zone.
  void TearDown() override {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  void UseZone(const char* rule) { ::setenv("TZ", rule, 1); }

 private:
  // Initialized with the fixture, before a test body can call UseZone, so it holds the value from
  // outside the test.
  std::optional<std::string> old_ =
      std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

SystemTime At(int y, unsigned mo, unsigned d, hours h, minutes mi, seconds s, milliseconds ms) {
  return sys_days(year(y) / month(mo) / day(d)) + h + mi + s + ms;
}

TEST_F(ZoneTest, LocalAndUtcReadTheSameInstantInTheirZones) {
  struct Case {
    const char* zone;
    SystemTime instant;
    DateTime local;
  };
  const SystemTime summer = At(2024, 7, 1, 23h, 59min, 30s, 250ms);
  const SystemTime winter = At(2024, 1, 15, 2h, 0min, 0s, 5ms);
  // POSIX rules count hours west of UTC, so IST-5:30 lies ahead of it: 23:59:30 plus 5:30 is
  // 05:29:30 on the next day.
  const Case cases[] = {
      {"UTC0", summer, {2024, 7, 1, 23, 59, 30, 250, 0s, summer}},
      {"IST-5:30", summer, {2024, 7, 2, 5, 29, 30, 250, 5h + 30min, summer}},
      // Daylight saving in July, standard time in January, with a date change backwards.
      {"EST5EDT,M3.2.0,M11.1.0", summer, {2024, 7, 1, 19, 59, 30, 250, -4h, summer}},
      {"EST5EDT,M3.2.0,M11.1.0", winter, {2024, 1, 14, 21, 0, 0, 5, -5h, winter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    UseZone(c.zone);
    FixedClock frozen(c.instant);

    EXPECT_EQ(Clock::NowLocal(), c.local);
    EXPECT_EQ(Clock::UtcOffset(), c.local.utcOffset);
  }
}

TEST_F(ZoneTest, UtcIgnoresTheZoneAndKeepsMillisecondsBefore1970) {
  UseZone("IST-5:30");
  // This is 100 ms before the epoch, a negative count. Rounding toward zero would land in 1970, so
  // the split into seconds and milliseconds has to round down.
  const SystemTime beforeEpoch = At(1969, 12, 31, 23h, 59min, 59s, 900ms);
  FixedClock frozen(beforeEpoch);

  EXPECT_EQ(Clock::NowUtc(), (DateTime{1969, 12, 31, 23, 59, 59, 900, 0s, beforeEpoch}));
}

TEST(Clock, FixedClocksNestAndRunAgainWhenTheyEnd) {
  const SystemTime a = At(2020, 1, 1, 0h, 0min, 0s, 0ms);
  const SystemTime b = At(2021, 1, 1, 0h, 0min, 0s, 0ms);
  {
    FixedClock outer(a);
    {
      FixedClock inner(b);
      EXPECT_EQ(Clock::Now(), b);
    }
    EXPECT_EQ(Clock::Now(), a);
  }
  EXPECT_GT(Clock::Now(), b);
}

}  // namespace
}  // namespace engine
