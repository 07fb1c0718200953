#include "framework/logging/CompositeFormat.h"

#include <gtest/gtest.h>

namespace {

using Tarnwick::FormatComposite;

TEST(CompositeFormat, FillsItems) {
  const std::string name = "Ride1";
  EXPECT_EQ(FormatComposite("[SERVICE] {0} IsBusy changed from '{1}' to '{2}'", name, false, true),
            "[SERVICE] Ride1 IsBusy changed from 'False' to 'True'");
  EXPECT_EQ(FormatComposite("{1}{0}{1}", "a", 'b'), "bab");
  EXPECT_EQ(FormatComposite("{0} {1} {2}", 3, 1.5, 0.1f), "3 1.5 0.1");
  EXPECT_EQ(FormatComposite("{{{0}}} }}", "x"), "{x} }");
  const char* missing = nullptr;
  EXPECT_EQ(FormatComposite("[{0}]", missing), "[]");
}

TEST(CompositeFormat, MalformedItemsStayAsWritten) {
  EXPECT_EQ(FormatComposite("{1} {x} {-1} {0", "a"), "{1} {x} {-1} {0");
  EXPECT_EQ(FormatComposite("no items {0}"), "no items {0}");
}

TEST(CompositeFormat, CustomNumberFormat) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {1.5, "{0:00.00}", "01.50"},     {123.456, "{0:00.00}", "123.46"}, {0.004, "{0:00.00}", "00.00"},
      {-1.5, "{0:00.00}", "-01.50"},   {-0.001, "{0:00.00}", "00.00"},   {7.6, "{0:0}", "8"},
      {2.0, "{0:0.000}", "2.000"},     {2.5, "{0:#.#}", "2.5"},  // not a zeros format: default form
  };
  for (const auto& c : cases) EXPECT_EQ(FormatComposite(c.format, c.value), c.expected) << c.format << " " << c.value;
  EXPECT_EQ(FormatComposite("{0:00.00}", 3), "03.00");
  EXPECT_EQ(FormatComposite("{0:00.00}", "text"), "text");
}

}  // namespace
