#include "ui/mainmenu/CSVReader.h"

namespace Roadmoor {

void CSVReader::ReadCSV(std::string_view textData) {
  text.assign(textData);
  entries.clear();
  Row row;
  std::string_view pending;
  const auto size = static_cast<std::ptrdiff_t>(text.size());
  for (std::ptrdiff_t i = 0; i < size; ++i) {
    if (text[static_cast<std::size_t>(i)] == quoteSeparator) {
      const std::ptrdiff_t end = FindEndOfQuote(i);
      if (end < 0) return;
      pending = std::string_view(text).substr(static_cast<std::size_t>(i + 1), static_cast<std::size_t>(end - i - 1));
      i = end + 1;
      if (i >= size) return;
    }
    const char c = text[static_cast<std::size_t>(i)];
    const bool endsRow = c == '\0' || IsLineSeparator(c);
    if (endsRow || IsEntrySeparator(c)) {
      row.emplace_back(pending);
      pending = {};
    }
    if (endsRow) {
      entries.push_back(std::move(row));
      row = Row();
      if (c == '\0') return;
    }
  }
}

std::ptrdiff_t CSVReader::FindEndOfQuote(std::ptrdiff_t startIndex) const {
  if (startIndex < 0) return -1;
  for (auto i = static_cast<std::size_t>(startIndex) + 1; i < text.size(); ++i) {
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
