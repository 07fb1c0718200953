/*
 * Looks cultures up by code and checks what they produce: dates, numbers and upper-case text. Most
 * checks go through Culture(), which turns a code into a culture, and the date cases share one
 * fixed moment. The current culture is state shared beyond a single test, so the test that changes
 * it puts the old one back.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/loc/CultureInfo.h"

namespace engine::loc {
namespace {

using namespace std::chrono;

// Tuesday, 5 March 2024, 15:04:05.250 universal time.
const DateTime AFTERNOON = sys_days{2024y / 3 / 5} + 15h + 4min + 5s + 250ms;

// An unknown code is recorded as a failure, but the invariant culture stands in so that the
// remaining cases still run.
CultureInfo Culture(std::string_view code) {
  auto culture = CultureInfo::Find(code);
  EXPECT_TRUE(culture) << code;
  return culture.value_or(CultureInfo::InvariantCulture());
}

TEST(CultureInfo, ExistsWhenTheRunTimeListsALocaleForTheCode) {
  for (const char* code : {"en-US", "de", "zh-TW", "zh-CN", "ar-SA", ""})
    EXPECT_TRUE(CultureInfo::Exists(code)) << code;
  for (const char* code : {"xx-YY", "en_US", "klingon", "en-"})
    EXPECT_FALSE(CultureInfo::Exists(code)) << code;
}

TEST(CultureInfo, OneCultureIsCurrent) {
  const CultureInfo before = CultureInfo::CurrentCulture();
  CultureInfo::SetCurrentCulture(Culture("de-DE"));
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
  CultureInfo::SetCurrentCulture(before);
}

TEST(CultureInfo, FormatsDatesByStandardLettersAndCustomPatterns) {
  struct Case {
    const char* culture;
    // One letter alone selects a standard pattern, so "y" gives "March 2024"; the percent sign in
    // "%y" makes it a custom pattern, which gives "24".
    const char* format;
    const char* shown;
  } cases[] = {
      {"", "yyyy-MM-dd HH:mm:ss", "2024-03-05 15:04:05"},
      {"en-US", "hh:mm tt", "03:04 PM"},
      {"en-US", "H:m:s.fff", "15:4:5.250"},
      {"de-DE", "dddd, d. MMMM yyyy", "Dienstag, 5. März 2024"},
      {"de-DE", "ddd dd.MM.yy", "Di. 05.03.24"},
      {"en-US", "'Day' d \\a\\t h", "Day 5 at 3"},
      {"en-US", "%y", "24"},
      {"en-US", "y", "March 2024"},
      {"en-US", "'It''s' h\\'", "Its 3'"},  // two quoted blocks; an escaped apostrophe
      {"en-US", "D", "Tuesday, March 5, 2024"},
      {"de-DE", "s", "2024-03-05T15:04:05"},
      {"en-US", "u", "2024-03-05 15:04:05Z"},
      // "/" and ":" are the culture's date and time separators; quoted or escaped they are not.
      {"de-DE", "dd/MM/yyyy HH:mm", "05.03.2024 15:04"},
      {"en-US", "dd/MM/yyyy HH:mm", "05/03/2024 15:04"},
      {"fi-FI", "d/M H:mm", "5.3 15.04"},
      {"de-DE", "dd'/'MM\\/yy HH\\:mm':'ss", "05/03/24 15:04:05"},
      {"", "MM/dd HH:mm", "03/05 15:04"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Culture(c.culture).FormatDate(AFTERNOON, c.format), c.shown) << c.format;
}

TEST(CultureInfo, FailsForAnUnknownStandardLetterOrAnOpenQuote) {
  // The last pattern ends in a backslash with nothing left to escape.
  for (const char* format : {"Q", "x", "'open", "HH\\"})
    EXPECT_FALSE(Culture("en-US").FormatDate(AFTERNOON, format)) << format;
}

TEST(CultureInfo, FormatsNumbersAndUpperCasesByCulture) {
  EXPECT_EQ(Culture("de-DE").FormatNumber(1234.5, 2), "1.234,50");
  // The tie 1234.5 goes to the even 1,234; rounding halves up would give 1,235.
  EXPECT_EQ(Culture("en-US").FormatNumber(1234.5, 0), "1,234");
  // Turkish pairs the dotted i with a dotted capital, so the result has one more UTF-8 byte than
  // the input.
  EXPECT_EQ(Culture("tr-TR").ToUpper("istanbul"), "İSTANBUL");
  EXPECT_EQ(Culture("en-US").ToUpper("istanbul"), "ISTANBUL");
}

}  // namespace
}  // namespace engine::loc
