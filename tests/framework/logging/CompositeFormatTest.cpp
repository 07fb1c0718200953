/*
 * Checks the text FormatComposite makes from a format and its arguments: numbered items, doubled
 * braces, float digits, zero patterns after a colon, and items it cannot fill. Tables pair an
 * input with its exact text. Some floats are also compared with XmlConvert, which ties the log
 * form to the form used in records.
 */
#include "framework/logging/CompositeFormat.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/persistence/XmlConvert.h"

namespace {

using Tarnwick::FormatComposite;

TEST(CompositeFormat, FillsItems) {
  const std::string name = "Ride1";
  EXPECT_EQ(FormatComposite("[SERVICE] {0} IsBusy changed from '{1}' to '{2}'", name, false, true),
            "[SERVICE] Ride1 IsBusy changed from 'False' to 'True'");
  EXPECT_EQ(FormatComposite("{1}{0}{1}", "a", 'b'), "bab");
  EXPECT_EQ(FormatComposite("{0} {1} {2}", 3, 1.5, 0.1f), "3 1.5 0.1");
  // Read from the left: "{{" gives a brace, "{0}" gives x, "}}" gives a brace, and the last "}}"
  // gives another after the space.
  EXPECT_EQ(FormatComposite("{{{0}}} }}", "x"), "{x} }");
  const char* missing = nullptr;
  EXPECT_EQ(FormatComposite("[{0}]", missing), "[]");
}

// Seven digits of the general format, the records' first try: where those read back, a
// record holds the same text as the log line.
TEST(CompositeFormat, FloatsTakeSevenDigitsOfTheGeneralFormat) {
  // 123456789 is stored as the float 123456792, which rounds to 1.234568E+08. 10000005 is exact,
  // so its seventh digit is a true tie; rounding to even would give 1E+07 instead.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1920.0f / 1080.0f, "1.777778"},
      {1e7f, "1E+07"},
      {10000005.0f, "1.000001E+07"},  // a half in the seventh digit goes away from zero
      {123456789.0f, "1.234568E+08"},
      {1.0000001f, "1"},
      {0.1f, "0.1"},
      {1e-5f, "1E-05"},
      {-0.00012345f, "-0.00012345"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatComposite("{0}", c.value), c.text) << c.text;
  EXPECT_EQ(FormatComposite("aspect: {0}  scale: {1:0.00}", 1920.0f / 1080.0f, 0.5f), "aspect: 1.777778  scale: 0.50");
  // Seven digits are enough for these to read back. 93934008 becomes 9.393401E+07, that is
  // 93934010, but floats are 8 apart there, so it returns to the same value.
  for (const float value : {0.6f, 93934008.0f, 1e7f, 3.0e-39f, 2.0f / 3.0f}) {
    EXPECT_EQ(FormatComposite("{0}", value), Tarnwick::Persistence::XmlConvert::ToString(value).view()) << value;
  }
}

TEST(CompositeFormat, MalformedItemsStayAsWritten) {
  // One argument makes index 1 out of range, and "{0" lacks its closing brace, so even a valid
  // index is not filled.
  EXPECT_EQ(FormatComposite("{1} {x} {-1} {0", "a"), "{1} {x} {-1} {0");
  EXPECT_EQ(FormatComposite("no items {0}"), "no items {0}");
}

TEST(CompositeFormat, CustomNumberFormat) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  // Zeros before the point are a minimum width: 1.5 is padded to 01.50 while 123.456 keeps its
  // three digits. The minus sign does not count towards the width, and -0.001 loses it because it
  // rounds to zero.
  const Case cases[] = {
      {1.5, "{0:00.00}", "01.50"},     {123.456, "{0:00.00}", "123.46"}, {0.004, "{0:00.00}", "00.00"},
      {-1.5, "{0:00.00}", "-01.50"},   {-0.001, "{0:00.00}", "00.00"},   {7.6, "{0:0}", "8"},
      {2.0, "{0:0.000}", "2.000"},     {2.5, "{0:#.#}", "2.5"},  // not a zeros format: default form
  };
  for (const auto& c : cases) EXPECT_EQ(FormatComposite(c.format, c.value), c.expected) << c.format << " " << c.value;
  EXPECT_EQ(FormatComposite("{0:00.00}", 3), "03.00");
  // A number pattern has no effect on a text argument.
  EXPECT_EQ(FormatComposite("{0:00.00}", "text"), "text");
}

}  // namespace
