#pragma once
// CSVReader: the small comma-separated format of the credits table. Only quoted text reaches
// a value: a quote opens it and the next quote not right after the escape character closes
// it, and the value is the raw text between them (nothing is unescaped). ',' and ';' end a
// field; a line feed ends a field and a row; NUL ends a field, a row and the reading.
// Everything else outside quotes is dropped, so an unquoted field reads as empty and a
// carriage return before a line feed does not matter. A row is added only once its line
// separator is read: a last line without one, a quote never closed (the reading stops
// there) and a text ending right after a closing quote all leave their row out. Of two
// quoted parts in one field the last is kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Roadmoor {

class CSVReader {
 public:
  using Row = std::vector<std::string>;

  // Reads the whole text into entries (cleared first).
  void ReadCSV(std::string_view textData);

  // The index of the quote closing the one at startIndex, or -1 when none does.
  [[nodiscard]] std::ptrdiff_t FindEndOfQuote(std::ptrdiff_t startIndex) const;
  // A quote in the text at that index, first in the text or not after the escape character.
  [[nodiscard]] bool IsValidQuote(std::ptrdiff_t quoteIndex) const;

  [[nodiscard]] static bool IsOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
  }
  [[nodiscard]] bool IsLineSeparator(char c) const { return IsOneOf(c, lineSeparators); }
  [[nodiscard]] bool IsEntrySeparator(char c) const { return IsOneOf(c, entrySeparators); }
  [[nodiscard]] bool IsSeparator(char c) const { return IsLineSeparator(c) || IsEntrySeparator(c); }

  std::string text;
  std::vector<Row> entries;
  std::string_view lineSeparators = "\n";
  std::string_view entrySeparators = ",;";
  char quoteSeparator = '"';
  char escapeSequence = '\\';
};

}  // namespace Roadmoor
