/*
 * Splits a text into rows of fields in one pass, taking field values only from between quotes.
 * Other characters either end a field, end a row or are skipped, so a field without quotes comes
 * out empty. A row is stored once a character that ends it is read.
 */
#include "ui/mainmenu/CSVReader.h"

#include <algorithm>
#include <array>

namespace Roadmoor {

void CSVReader::ReadCSV(std::string_view textData) {
  text.assign(textData);
  entries.clear();
  entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  // What each character does outside quotes, looked up once per character.
  enum : unsigned char { OTHER, ENDS_FIELD, ENDS_ROW };
  std::array<unsigned char, 256> kind{};
  for (const char c : entrySeparators) kind[static_cast<unsigned char>(c)] = ENDS_FIELD;
  for (const char c : lineSeparators) kind[static_cast<unsigned char>(c)] = ENDS_ROW;
  // Set last, so a zero character ends the row whatever the separator lists contain.
  kind[0] = ENDS_ROW;
  constexpr std::size_t TYPICAL_FIELDS = 4;
  Row row;
  row.reserve(TYPICAL_FIELDS);
  std::string_view pending;
  const auto size = static_cast<std::ptrdiff_t>(text.size());
  for (std::ptrdiff_t i = 0; i < size; ++i) {
    if (text[static_cast<std::size_t>(i)] == quoteSeparator) {
      const std::ptrdiff_t end = FindEndOfQuote(i);
      if (end < 0) return;
      // For "ab" with its opening quote at 0, end is 3 and the length is 3 - 0 - 1 = 2. Escape
      // characters inside stay in the field.
      pending = std::string_view(text).substr(static_cast<std::size_t>(i + 1), static_cast<std::size_t>(end - i - 1));
      // Moves to the character behind the closing quote, which is then handled in this same pass.
      i = end + 1;
      if (i >= size) return;
    }
    const char c = text[static_cast<std::size_t>(i)];
    const unsigned char what = kind[static_cast<unsigned char>(c)];
    if (what == OTHER) continue;
    row.emplace_back(pending);
    pending = {};
    if (what == ENDS_ROW) {
      entries.push_back(std::move(row));
      row = Row();
      row.reserve(TYPICAL_FIELDS);
      if (c == '\0') return;
    }
  }
}

std::ptrdiff_t CSVReader::FindEndOfQuote(std::ptrdiff_t startIndex) const {
  if (startIndex < 0) return -1;
  for (auto i = static_cast<std::size_t>(startIndex) + 1; i < text.size(); ++i) {
    // Jumps from quote to quote; an escaped one is passed over and the search goes on behind it.
    i = text.find(quoteSeparator, i);
    if (i == std::string::npos) return -1;
    if (IsValidQuote(static_cast<std::ptrdiff_t>(i))) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

bool CSVReader::IsValidQuote(std::ptrdiff_t quoteIndex) const {
  if (quoteIndex < 0 || static_cast<std::size_t>(quoteIndex) >= text.size()) return false;
  const auto at = static_cast<std::size_t>(quoteIndex);
  return text[at] == quoteSeparator && (at == 0 || text[at - 1] != escapeSequence);
}

}  // namespace Roadmoor
