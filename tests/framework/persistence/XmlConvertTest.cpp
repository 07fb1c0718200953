#include "framework/persistence/XmlConvert.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "tests/framework/persistence/LocalZone.h"

namespace Tarnwick::Persistence {
namespace {

using namespace std::chrono;

TEST(XmlConvert, FloatsAreWrittenInTheGeneralFormOfSevenDigitsElseNine) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.6f, "0.6"},
      {1.0f, "1"},
      {-2.5f, "-2.5"},
      {1e-5f, "1E-05"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {12345678.0f, "12345678"},  // seven digits would read back as 12345680
      {1.0000001f, "1.00000012"},
      {std::numeric_limits<float>::max(), "3.40282347E+38"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XmlConvert::ToString(c.value).view(), c.text) << c.text;
    float back = 0;
    ASSERT_TRUE(XmlConvert::Parse(c.text, back)) << c.text;
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(back));
    } else {
      EXPECT_EQ(back, c.value) << c.text;
    }
  }
}

TEST(XmlConvert, ReadingAcceptsTheValueFormsOnlyAndRefusesOutOfRange) {
  float f = 0;
  for (const char* ok : {" 1.5 ", "+2", "1e3", ".5", "5.", "-0", "Infinity"}) EXPECT_TRUE(XmlConvert::Parse(ok, f)) << ok;
  for (const char* bad : {"", " ", "abc", "inf", "nan", "0x10", "1,5", "1E+39", "+-1", "1.5f"})
    EXPECT_FALSE(XmlConvert::Parse(bad, f)) << bad;

  std::int32_t i = 0;
  for (const char* ok : {"7", " 7 ", "+7", "-2147483648"}) EXPECT_TRUE(XmlConvert::Parse(ok, i)) << ok;
  for (const char* bad : {"", "7.0", "2147483648", "+-7", "1e3", "seven"}) EXPECT_FALSE(XmlConvert::Parse(bad, i)) << bad;
  std::int64_t l = 0;
  EXPECT_TRUE(XmlConvert::Parse("-8587345463287239468", l));
  EXPECT_EQ(l, -8587345463287239468LL);
  EXPECT_FALSE(XmlConvert::Parse("9223372036854775808", l));

  bool b = false;
  for (const char* ok : {"true", "false", "1", "0", " true\n"}) EXPECT_TRUE(XmlConvert::Parse(ok, b)) << ok;
  for (const char* bad : {"True", "yes", "2", ""}) EXPECT_FALSE(XmlConvert::Parse(bad, b)) << bad;
  EXPECT_EQ(XmlConvert::ToString(true).view(), "true");
  EXPECT_EQ(XmlConvert::ToString(std::int64_t{-42}).view(), "-42");
}

TEST(XmlConvert, DatesAreLocalTimeWithTheOffsetThatApplied) {
  const storage_samples::LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const DateTime winter = DateTime(sys_days(2024y / March / 5) + 13h + 7min + 9s) + DateTimeTicks(1234567);
  EXPECT_EQ(XmlConvert::ToString(winter).view(), "2024-03-05T14:07:09.1234567+01:00");
  const DateTime summer = DateTime(sys_days(2024y / July / 1) + 22h + 30min) + DateTimeTicks(5'000'000);
  EXPECT_EQ(XmlConvert::ToString(summer).view(), "2024-07-02T00:30:00.5+02:00");
  const DateTime whole = DateTime(sys_days(2024y / January / 1));
  EXPECT_EQ(XmlConvert::ToString(whole).view(), "2024-01-01T01:00:00+01:00");

  const struct {
    const char* text;
    DateTime instant;
  } reads[] = {
      {"2024-03-05T14:07:09.1234567+01:00", winter},
      {"2024-03-05T13:07:09.1234567Z", winter},
      {"2024-03-05T18:37:09.1234567+05:30", winter},
      {"2024-03-05T14:07:09.1234567", winter},  // no zone: the local one
      {"2024-07-02T00:30:00.5+02:00", summer},
  };
  for (const auto& r : reads) {
    DateTime parsed;
    ASSERT_TRUE(XmlConvert::Parse(r.text, parsed)) << r.text;
    EXPECT_EQ(parsed, r.instant) << r.text;
  }
  DateTime parsed;
  for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-03-05 14:07:09Z", "2024-03-05T24:00:00Z",
                          "2024-03-05T14:07:09.12345678Z", "2024-03-05T14:07:09.Z", "2024-03-05T14:07:09+1:00",
                          "0000-01-01T00:00:00Z", "2024-03-05T14:07:09Zjunk"})
    EXPECT_FALSE(XmlConvert::Parse(bad, parsed)) << bad;
}

}  // namespace
}  // namespace Tarnwick::Persistence
