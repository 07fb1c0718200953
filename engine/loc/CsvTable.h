#pragma once
// CsvTable: the comma-separated tables the localisation package reads (the language list and
// one term table per language). Fields are separated by ','; a field in double quotes may
// hold commas, line breaks and doubled quotes ("" is one "); a row ends at a line break
// (LF or CR LF). The bytes are decoded first, so a byte-order mark gives the encoding and is
// never part of the first field.
//
// Outside data: a row that is malformed (text after a closing quote, a quote inside an
// unquoted field, a quote never closed) or has another number of fields than `columns`
// gives one error line "<file>: row <n>: <what>" and is skipped; the rest of the table
// loads. Rows are counted from 1 as a spreadsheet shows them; blank rows are skipped.
#include <string>
#include <string_view>
#include <vector>

namespace engine::loc {

struct CsvRow {
  int row = 0;
  std::vector<std::string> fields;
};

[[nodiscard]] std::vector<CsvRow> ReadCsvTable(std::string_view bytes, std::string_view file,
                                               std::size_t columns);

}  // namespace engine::loc
