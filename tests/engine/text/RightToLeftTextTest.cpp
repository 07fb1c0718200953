#include <gtest/gtest.h>

#include <string>

#include "engine/text/RightToLeftText.h"
#include "engine/text/Utf32.h"

namespace engine::text {
namespace {

std::string Fix(std::string_view text, bool fixTags = true, bool preserveNumbers = true, bool farsi = false,
                int maxLineLength = 0) {
  return RightToLeftText::Fix(text, fixTags, preserveNumbers, farsi, maxLineLength);
}

TEST(RightToLeftText, ReordersForDisplayKeepingLeftToRightRunsAndMirroring) {
  struct Case {
    const char* what;
    std::string text;
    std::string display;
  } cases[] = {
      {"a Hebrew word is reversed", "שלום", "םולש"},
      {"brackets are mirrored", "(שלום)", "(םולש)"},
      {"a Latin word and a number keep their order", "שלום world 123", "world 123 םולש"},
      {"each line on its own", "אב\nגד", "בא\nדג"},
      {"a tag stays whole and readable", "<b>שלום</b>", "</b>םולש<b>"},
      {"a character outside the basic plane stays whole", "שלום 😀", "😀 םולש"},
      {"an empty text", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Fix(c.text), c.display) << c.what;
}

TEST(RightToLeftText, JoinsArabicLettersIntoTheirPresentationForms) {
  // seen, lam, alef, meem: seen begins the word, lam and alef join into one ligature, and
  // meem stands alone because alef never joins on to the next letter.
  EXPECT_EQ(ToUtf32(Fix("سلام")), U"\uFEE1\uFEFC\uFEB3");
}

TEST(RightToLeftText, ConvertsDigitsOnlyWhenNotPreserved) {
  EXPECT_EQ(Fix("12", true, true), "12");
  EXPECT_EQ(Fix("12", true, false), "\u0661\u0662");
  EXPECT_EQ(Fix("12", true, false, true), "\u06F1\u06F2");
}

TEST(RightToLeftText, WrapsLongLinesAtBlanksAndKeepsTheirOrder) {
  EXPECT_EQ(Fix("אב גד הו", true, true, false, 5), "דג בא\nוה");
  // A word longer than the line is cut.
  EXPECT_EQ(Fix("אבגדה", true, true, false, 2), "בא\nדג\nה");
}

}  // namespace
}  // namespace engine::text
