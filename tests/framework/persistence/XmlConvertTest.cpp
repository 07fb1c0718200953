/*
 * Checks the text that floats, integers, booleans and dates get for XML, and which texts are read
 * back or refused. Tables pin chosen values, and a seeded sweep over the finite floats compares
 * XmlConvert with GeneralForm, a second formatter written here so that the expected text does not
 * come from the code under test. In both float tests a value goes to text and back and must return
 * with the same bits. The date test sets a local time zone first, since the written offset depends
 * on it.
 */
#include "framework/persistence/XmlConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "tests/framework/persistence/LocalZone.h"

namespace Tarnwick::Persistence {
namespace {

using namespace std::chrono;

// Seven significant digits are used if they read back to the same float, otherwise nine. For
// example 12345678 cut to seven digits is 1.234568E+07, which reads as 12345680, so the nine-digit
// form 12345678 is expected.
TEST(XmlConvert, FloatsAreWrittenInTheGeneralFormOfSevenDigitsElseNine) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.6f, "0.6"},
      {1.0f, "1"},
      {-2.5f, "-2.5"},
      {1e-5f, "1E-05"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {12345678.0f, "12345678"},  // seven digits would read back as 12345680
      {93934008.0f, "9.393401E+07"},  // seven digits read back, though the exact integer has eight
      {16777216.0f, "16777216"},
      {1.0000001f, "1.00000012"},
      {-257819.0625f, "-257819.063"},  // a half in the ninth digit goes away from zero
      {std::numeric_limits<float>::max(), "3.40282347E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XmlConvert::ToString(c.value).view(), c.text) << c.text;
    float back = 0;
    ASSERT_TRUE(XmlConvert::Parse(c.text, back)) << c.text;
    // NaN compares unequal to itself, so it gets a check of its own.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(back));
    } else {
      // Bits are compared rather than values because 0 == -0 would hide a lost sign.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
  }
}

// The general format worked out on the float's exact decimal digits (to_chars of the double,
// which holds the float exactly): `precision` digits, a half and more rounded up in
// magnitude, trailing zeros dropped, the exponent form below 1E-04 and from 10^precision.
// Plain character work, so a million values stay quick under the sanitizers.
struct GeneralForm {
  // Rounds the digits first, then picks the layout from the resulting exponent. With precision 7,
  // 12345678 gives the digits 1234567 and the tail 8000, rounds up to 1234568 with exponent 7, and
  // is written 1.234568E+07.
  GeneralForm(float value, int precision) {
    if (std::signbit(value)) put('-');
    if (value == 0) {
      put('0');
      return;
    }
    char digits[128];
    int exponent = Decimal(value, precision + 3, digits);  // four digits past the last one kept
    const char* tail = digits + precision;
    bool up = tail[0] >= '5';
    // to_chars has already rounded the fourth tail digit, so a tail of 5000 may stand for 49996,
    // which is below the half. Such tails cannot be decided from four digits.
    const bool nearHalf = std::string_view(tail, 4) == "4999" || std::string_view(tail, 4) == "5000" ||
                          std::string_view(tail, 4) == "5001";
    if (nearHalf) {  // look at every digit
      // A float has at most 112 significant decimal digits, so these 121 are exact, and they fit
      // the array of 128.
      exponent = Decimal(value, 120, digits);
      up = digits[precision] >= '5';
    }
    int count = precision;
    if (up) {
      // The carry runs left through the nines: 1299 becomes 1300.
      int i = count;
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      // All kept digits were nines, so 9999999 turns into 1000000 and the exponent grows by one to
      // make up for the lost place.
      if (i == 0) {
        digits[0] = '1';
        ++exponent;
      } else {
        ++digits[i - 1];
      }
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    // Tested after the rounding, because a carry can lift the exponent to the limit and so change
    // the layout.
    if (exponent <= -5 || exponent >= precision) {
      put(digits[0]);
      if (count > 1) put('.');
      for (int i = 1; i < count; ++i) put(digits[i]);
      put('E');
      put(exponent < 0 ? '-' : '+');
      // Two digits are enough, as the decimal exponents of floats run from -45 to 38, and a single
      // digit is padded: E-05.
      const int magnitude = std::abs(exponent);
      put(static_cast<char>('0' + magnitude / 10));
      put(static_cast<char>('0' + magnitude % 10));
    } else if (exponent < 0) {
      put('0');
      put('.');
      // Writes one zero fewer than the exponent's magnitude: for 0.0001 the exponent is -4 and
      // three zeros follow the point.
      for (int i = -1; i > exponent; --i) put('0');
      for (int i = 0; i < count; ++i) put(digits[i]);
    } else {
      // Zeros dropped from the end are put back when they stand before the point: 100 is held as
      // the digit 1 with exponent 2.
      for (int i = 0; i <= exponent; ++i) put(i < count ? digits[i] : '0');
      if (count > exponent + 1) put('.');
      for (int i = exponent + 1; i < count; ++i) put(digits[i]);
    }
  }

  // The view points into this object, so it must not outlive it.
  [[nodiscard]] std::string_view view() const { return {text, size}; }

 private:
  // The digits of |value| to `digitsAfterPoint` + 1 places, without the point; the exponent.
  static int Decimal(float value, int digitsAfterPoint, char* digits) {
    char buffer[160];
    const char* const begin = buffer;
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                          std::chars_format::scientific, digitsAfterPoint)
                                .ptr;
    const char* const e = std::find(begin, end, 'e');
    // Scientific form has one digit before the point. The copy below starts at begin + 2 to skip
    // the point, so at least one digit after it must be asked for.
    digits[0] = begin[0];
    std::copy(begin + 2, e, digits + 1);
    int exponent = 0;
    // from_chars takes a minus but no plus, so a plus is stepped over while a minus stays in the
    // range.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    return exponent;
  }
  void put(char c) { text[size++] = c; }

  // The longest text is 15 characters, such as -1.23456789E-38.
  char text[32];
  std::size_t size = 0;
};

// Every exponent, each with mantissas of all bits and mantissas of few bits (which hold the
// exact halves), both signs.
TEST(XmlConvert, EveryFloatIsWrittenInTheGeneralFormOfSevenDigitsWhereTheyReadBackElseNine) {
  // The fixed seed makes every run test the same values, so a failure can be repeated.
  std::mt19937 random(20240305);
  std::size_t checked = 0;
  // Exponent 255 is left out because it holds the infinities and NaN. Exponent 0 brings in zeros
  // and denormals.
  for (std::uint32_t biased = 0; biased < 255; ++biased) {
    for (int i = 0; i < 4000; ++i) {
      auto mantissa = static_cast<std::uint32_t>(random() & 0x7FFFFFu);
      // Every second mantissa loses its lowest 0 to 23 bits. With 23 cleared nothing is left of it
      // and the value is a power of two.
      if (i % 2) mantissa &= ~((1u << (random() % 24)) - 1);
      const auto sign = static_cast<std::uint32_t>(random() & 0x80000000u);
      const auto value = std::bit_cast<float>(sign | biased << 23 | mantissa);
      const GeneralForm seven(value, 7);
      float seventh = 0;
      std::from_chars(seven.view().data(), seven.view().data() + seven.view().size(), seventh);
      const bool sevenReadBack = std::bit_cast<std::uint32_t>(seventh) == std::bit_cast<std::uint32_t>(value);
      // The same read-back rule that XmlConvert must follow decides here between seven and nine
      // digits.
      const GeneralForm expected = sevenReadBack ? seven : GeneralForm(value, 9);

      const ValueText text = XmlConvert::ToString(value);
      float back = 0;
      const bool parsed = XmlConvert::Parse(text.view(), back);
      if (text.view() != expected.view() || !parsed ||
          std::bit_cast<std::uint32_t>(back) != std::bit_cast<std::uint32_t>(value)) {
        ADD_FAILURE() << std::bit_cast<std::uint32_t>(value) << ": wrote " << text.view() << ", expected "
                      << expected.view();
        // Stops at the first mismatch so that one broken rule does not print a million failures.
        return;
      }
      ++checked;
    }
  }
  // 255 exponents with 4000 values each make 1,020,000. The bound guards against a loop that
  // quietly checks too little.
  EXPECT_GE(checked, 1'000'000u);
}

TEST(XmlConvert, ReadingAcceptsTheValueFormsOnlyAndRefusesOutOfRange) {
  float f = 0;
  for (const char* ok : {" 1.5 ", "+2", "1e3", ".5", "5.", "-0", "Infinity"}) EXPECT_TRUE(XmlConvert::Parse(ok, f)) << ok;
  // Case matters: lower-case inf and nan are refused although INF and NaN are read. 1E+39 is past
  // the largest float and must fail instead of turning into infinity.
  for (const char* bad : {"", " ", "abc", "inf", "nan", "0x10", "1,5", "1E+39", "+-1", "1.5f"})
    EXPECT_FALSE(XmlConvert::Parse(bad, f)) << bad;

  std::int32_t i = 0;
  for (const char* ok : {"7", " 7 ", "+7", "-2147483648"}) EXPECT_TRUE(XmlConvert::Parse(ok, i)) << ok;
  for (const char* bad : {"", "7.0", "2147483648", "+-7", "1e3", "seven"}) EXPECT_FALSE(XmlConvert::Parse(bad, i)) << bad;
  std::int64_t l = 0;
  EXPECT_TRUE(XmlConvert::Parse("-8587345463287239468", l));
  // This number needs more bits than a double's mantissa has, so a detour through floating point
  // would change its last digits.
  EXPECT_EQ(l, -8587345463287239468LL);
  // One more than the largest 64-bit integer.
  EXPECT_FALSE(XmlConvert::Parse("9223372036854775808", l));

  bool b = false;
  for (const char* ok : {"true", "false", "1", "0", " true\n"}) EXPECT_TRUE(XmlConvert::Parse(ok, b)) << ok;
  for (const char* bad : {"True", "yes", "2", ""}) EXPECT_FALSE(XmlConvert::Parse(bad, b)) << bad;
  EXPECT_EQ(XmlConvert::ToString(true).view(), "true");
  EXPECT_EQ(XmlConvert::ToString(std::int64_t{-42}).view(), "-42");
}

TEST(XmlConvert, DatesAreLocalTimeWithTheOffsetThatApplied) {
  // One hour ahead of UTC in winter and two in summer, from the last Sunday of March to the last
  // Sunday of October.
  const storage_samples::LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  // The instant is given in UTC and a tick is 100 ns, so 1234567 ticks are written as .1234567 and
  // 13:07 becomes 14:07.
  const DateTime winter = DateTime(sys_days(2024y / March / 5) + 13h + 7min + 9s) + DateTimeTicks(1234567);
  EXPECT_EQ(XmlConvert::ToString(winter).view(), "2024-03-05T14:07:09.1234567+01:00");
  // 22:30 UTC passes midnight at +02:00, so the date moves on as well. Half a second shows that
  // trailing zeros are dropped from the fraction.
  const DateTime summer = DateTime(sys_days(2024y / July / 1) + 22h + 30min) + DateTimeTicks(5'000'000);
  EXPECT_EQ(XmlConvert::ToString(summer).view(), "2024-07-02T00:30:00.5+02:00");
  // A whole second is written without a point or fraction.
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
  // Different spellings must meet in one instant: 18:37:09 at +05:30 is 13:07:09 UTC, the winter
  // value.
  for (const auto& r : reads) {
    DateTime parsed;
    ASSERT_TRUE(XmlConvert::Parse(r.text, parsed)) << r.text;
    EXPECT_EQ(parsed, r.instant) << r.text;
  }
  DateTime parsed;
  // Among the refused are a day that February lacks, hour 24, year 0, an eighth fraction digit, a
  // point without digits, a one-digit offset hour and text after the zone.
  for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-03-05 14:07:09Z", "2024-03-05T24:00:00Z",
                          "2024-03-05T14:07:09.12345678Z", "2024-03-05T14:07:09.Z", "2024-03-05T14:07:09+1:00",
                          "0000-01-01T00:00:00Z", "2024-03-05T14:07:09Zjunk"})
    EXPECT_FALSE(XmlConvert::Parse(bad, parsed)) << bad;
}

}  // namespace
}  // namespace Tarnwick::Persistence
