// Feeds arbitrary bytes to the term-table reader: every row it keeps has exactly its two
// fields and the rows come in order; each text, fixed for right-to-left display, stays
// valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/loc/CsvTable.h"
#include "engine/text/RightToLeftText.h"
#include "engine/text/Utf32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetStderrEnabled(false);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int lastRow = 0;
  for (const auto& row : engine::loc::ReadCsvTable(bytes, "fuzz.csv", 2)) {
    if (row.fields.size() != 2 || row.row <= lastRow) std::abort();
    lastRow = row.row;
    const std::string shown = engine::text::RightToLeftText::Fix(row.fields[1], true, false, true, 7);
    if (engine::text::ToUtf8(engine::text::ToUtf32(shown)) != shown) std::abort();
  }
  return 0;
}
