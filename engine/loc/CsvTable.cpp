/*
 * Decodes the whole input once, then walks it row by row. ParseRow returns either the fields or an
 * error, and in both cases where to go on; ReadCsvTable keeps, drops or reports the row. After an
 * error, reading resumes behind a line break, so one bad row does not end the table.
 */
#include "engine/loc/CsvTable.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/TextAsset.h"

namespace engine::loc {

namespace {

struct Parsed {
  std::vector<std::string> fields;
  std::size_t next = 0;  // where the following row starts
  std::string error;     // empty for a sound row
};

std::size_t EndOfLine(std::string_view text, std::size_t from) {
  const std::size_t end = text.find('\n', from);
  return end == std::string_view::npos ? text.size() : end + 1;
}

// A carriage return ends a row only before a line feed or at the end of the text; elsewhere it is
// ordinary field text.
bool AtRowEnd(std::string_view text, std::size_t pos) {
  return pos >= text.size() || text[pos] == '\n' ||
         (text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] == '\n'));
}

std::size_t SkipRowEnd(std::string_view text, std::size_t pos) {
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
  return pos;
}

Parsed ParseRow(std::string_view text, std::size_t start) {
  Parsed out;
  std::size_t pos = start;
  while (true) {
    std::string field;
    if (pos < text.size() && text[pos] == '"') {
      ++pos;
      bool closed = false;
      while (pos < text.size()) {
        if (text[pos] == '"') {
          // Inside quotes a doubled quote is one character of the field and does not close it.
          if (pos + 1 < text.size() && text[pos + 1] == '"') {
            field += '"';
            pos += 2;
            continue;
          }
          ++pos;
          closed = true;
          break;
        }
        field += text[pos++];
      }
      if (!closed) {
        out.error = "a quote is never closed";
        // The search for the closing quote has run to the end of the text, so reading resumes at
        // the line after the row's start; going on from pos would lose all later rows.
        out.next = EndOfLine(text, start);
        return out;
      }
      if (!AtRowEnd(text, pos) && text[pos] != ',') {
        out.error = "text after a closing quote";
        // Counted from pos, not from the row's start, because the quoted field just read may
        // itself hold line breaks.
        out.next = EndOfLine(text, pos);
        return out;
      }
    } else {
      while (!AtRowEnd(text, pos) && text[pos] != ',') {
        if (text[pos] == '"') {
          out.error = "a quote inside an unquoted field";
          out.next = EndOfLine(text, pos);
          return out;
        }
        field += text[pos++];
      }
    }
    out.fields.push_back(std::move(field));
    // A comma always promises another field, so "a," gives two fields, the second empty.
    if (pos < text.size() && text[pos] == ',') {
      ++pos;
      continue;
    }
    out.next = SkipRowEnd(text, pos);
    return out;
  }
}

}  // namespace

std::vector<CsvRow> ReadCsvTable(std::string_view bytes, std::string_view file, std::size_t columns) {
  const std::string text = TextAsset::Decode(bytes);
  std::vector<CsvRow> rows;
  std::size_t pos = 0;
  int row = 1;
  while (pos < text.size()) {
    Parsed parsed = ParseRow(text, pos);
    // The check of the first character tells an empty line from a row holding just "", which is a
    // real row with one empty field.
    const bool blank = parsed.error.empty() && parsed.fields.size() == 1 && parsed.fields[0].empty() &&
                       (text[pos] == '\n' || text[pos] == '\r');
    if (!parsed.error.empty()) {
      Log::Error(fmt::format("{0}: row {1}: {2}, the row is skipped", file, row, parsed.error));
    } else if (!blank && parsed.fields.size() != columns) {
      Log::Error(fmt::format("{0}: row {1}: {2} fields where {3} are expected, the row is skipped", file, row,
                             parsed.fields.size(), columns));
    } else if (!blank) {
      rows.push_back({row, std::move(parsed.fields)});
    }
    // Blank and skipped rows count too, while a line break inside quotes does not start a new
    // number.
    ++row;
    pos = parsed.next > pos ? parsed.next : text.size();
  }
  return rows;
}

}  // namespace engine::loc
