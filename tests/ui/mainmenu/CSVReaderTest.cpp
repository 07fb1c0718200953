/*
 * Pins down a reader that keeps only quoted text: unquoted fields come out empty, and comma and
 * semicolon both separate. A row joins the entries when a line feed or a NUL outside quotes ends
 * it, so a last line without either is lost. The quote look-ups work on the text of the last
 * ReadCSV call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/mainmenu/CSVReader.h"

namespace Roadmoor {
namespace {

using namespace std::string_literals;
using Rows = std::vector<CSVReader::Row>;

TEST(CSVReader, ReadsOnlyQuotedTextRowByRow) {
  struct Case {
    const char* name;
    // A std::string, because two cases hold a NUL that would cut a plain C string short.
    std::string text;
    Rows rows;
  };
  const Case cases[] = {
      {"quoted fields", "\"Type\",\"Text\"\n\"Title\",\"Roadmoor\"\n", {{"Type", "Text"}, {"Title", "Roadmoor"}}},
      {"unquoted reads empty", "Title,\"A\",Roadmoor\n", {{"", "A", ""}}},
      {"separators inside quotes stay", "\"a;b\";\"c,d\"\n", {{"a;b", "c,d"}}},
      {"CRLF reads like LF", "\"a\",\"b\"\r\n\"c\"\r\n", {{"a", "b"}, {"c"}}},
      {"a line feed inside quotes stays", "\"two\nlines\"\n", {{"two\nlines"}}},
      {"backslash before a quote stays and the value goes on", "\"say \\\"hi\\\" now\",\"x\"\n",
       {{"say \\\"hi\\\" now", "x"}}},
      {"text between a closing quote and the separator is dropped", "\"a\"junk,\"b\"\n", {{"a", "b"}}},
      {"empty lines give rows of one empty field", "\n\"a\"\n\n", {{""}, {"a"}, {""}}},
      {"no final line feed: the last line is left out", "\"a\"\n\"b\",\"c\"", {{"a"}}},
      {"a text ending right after a closing quote leaves its row out", "\"a\"\n\"b\"", {{"a"}}},
      {"NUL ends the field, the row and the reading", "\"a\",\"b\"\0\"c\"\n"s, {{"a", "b"}}},
      {"NUL inside quotes is text", "\"a\0b\"\n"s, {{"a\0b"s}}},
      {"an unclosed quote ends the reading and drops its row", "\"a\"\n\"b\",\"c\nd\n", {{"a"}}},
      {"a quote closed only by an escaped quote is unclosed", "\"a\\\"\n", {}},
      {"of two quoted parts the last is kept", "\"first\" \"second\",\"x\"\n", {{"second", "x"}}},
      {"empty text", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSVReader reader;
    reader.ReadCSV(c.text);
    EXPECT_EQ(reader.entries, c.rows);
  }
}

TEST(CSVReader, ReadingAgainStartsAfresh) {
  CSVReader reader;
  reader.ReadCSV("\"a\"\n\"b\"\n");
  reader.ReadCSV("\"c\"\n");
  EXPECT_EQ(reader.entries, Rows({{"c"}}));
}

TEST(CSVReader, QuoteLookUpsStayInsideTheText) {
  CSVReader reader;
  // Characters 0 to 6 are quote, a, backslash, quote, b, quote, x. The quote at 3 is escaped, so
  // the one opened at 0 ends at 5, and 7 is the first index past the end.
  reader.ReadCSV("\"a\\\"b\"x");
  EXPECT_EQ(reader.FindEndOfQuote(0), 5);
  // No quote follows 5, and a start outside the text gives the same -1.
  EXPECT_EQ(reader.FindEndOfQuote(5), -1);
  EXPECT_EQ(reader.FindEndOfQuote(-3), -1);
  EXPECT_EQ(reader.FindEndOfQuote(100), -1);
  EXPECT_TRUE(reader.IsValidQuote(0));
  EXPECT_FALSE(reader.IsValidQuote(3));  // after the escape character
  EXPECT_FALSE(reader.IsValidQuote(1));  // not a quote
  EXPECT_FALSE(reader.IsValidQuote(-1));
  EXPECT_FALSE(reader.IsValidQuote(7));
}

}  // namespace
}  // namespace Roadmoor
