/*
 * Feeds small in-memory tables to ReadCsvTable with an expected width of two fields, then checks
 * the surviving rows, the logged errors and the row numbers. The first test runs a list of cases
 * in which a bad row must cost one error and leave its neighbours intact. The second checks how
 * rows are numbered around line breaks and blank lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loc/CsvTable.h"

namespace engine::loc {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvTable, ReadsRowsAndSkipsBadOnesWithOneLineNamingFileAndRow) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    // A std::string because the UTF-16 case has zero bytes inside; its s suffix keeps the full
    // length.
    std::string text;
    Rows rows;
    std::vector<std::string> errors;
  } cases[] = {
      {"quoted fields hold commas, quotes and line breaks",
       "a,\"x, \"\"y\"\"\nz\"\r\nb,2\n",
       {{"a", "x, \"y\"\nz"}, {"b", "2"}},
       {}},
      {"a UTF-8 byte-order mark is not part of the first key",
       "\xEF\xBB\xBFKey,Text\n",
       {{"Key", "Text"}},
       {}},
      {"UTF-16 with its byte-order mark", "\xFF\xFEk\0,\0v\0"s, {{"k", "v"}}, {}},
      {"an empty last field", "a,\n", {{"a", ""}}, {}},
      {"a missing column", "a\nb,2", {{"b", "2"}}, {"t.csv: row 1: 1 fields where 2 are expected"}},
      {"one column too many", "a,1,x\nb,2", {{"b", "2"}}, {"t.csv: row 1: 3 fields where 2 are expected"}},
      {"text after a closing quote",
       "\"a\"x,1\nb,2",
       {{"b", "2"}},
       {"t.csv: row 1: text after a closing quote"}},
      {"a quote inside an unquoted field",
       "a\"b,1\nb,2",
       {{"b", "2"}},
       {"t.csv: row 1: a quote inside an unquoted field"}},
      {"a quote never closed spoils only its row",
       "a,1\nb,\"2\nc,3\n",
       {{"a", "1"}, {"c", "3"}},
       {"t.csv: row 2: a quote is never closed"}},
      {"blank rows", "a,1\n\n\r\nb,2", {{"a", "1"}, {"b", "2"}}, {}},
  };
  for (const auto& c : cases) {
    // A new sink for each case keeps errors from earlier cases out of the count.
    CaptureSink log;
    Rows rows;
    for (auto& row : ReadCsvTable(c.text, "t.csv", 2)) rows.push_back(row.fields);
    EXPECT_EQ(rows, c.rows) << c.what;
    ASSERT_EQ(log.Count(LogLevel::Error), static_cast<int>(c.errors.size())) << c.what;
    for (const auto& error : c.errors) EXPECT_TRUE(log.Contains(error)) << c.what << ": " << error;
  }
}

TEST(CsvTable, CountsRowsAsASpreadsheetShowsThem) {
  // The quoted break stays inside row 1 and the blank line counts as row 2, so "b" is row 3 though
  // it is second in the result.
  const auto rows = ReadCsvTable("a,\"1\n2\"\n\nb,3\n", "t.csv", 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].row, 1);
  EXPECT_EQ(rows[1].row, 3);
}

}  // namespace
}  // namespace engine::loc
