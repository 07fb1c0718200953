// Feeds arbitrary bytes to the credits table reader and to the credits text built from them.
// Every value read must lie inside the text, no more rows than line ends may come out, and
// the built text is empty or ends with a line feed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "ui/mainmenu/CSVReader.h"
#include "ui/mainmenu/CreditsController.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

const Roadmoor::CreditsController& Credits() {
  static engine::testing::HeadlessWorld* world = [] {
    engine::Log::SetStderrEnabled(false);
    return new engine::testing::HeadlessWorld();
  }();
  static const Roadmoor::CreditsController& credits = world->CreateWith<Roadmoor::CreditsController>("Credits");
  return credits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Roadmoor::CSVReader reader;
  reader.ReadCSV(text);
  std::size_t rowEnds = 0;
  for (const char c : text) rowEnds += c == '\n' || c == '\0' ? 1 : 0;
  Check(reader.entries.size() <= rowEnds);
  for (const auto& row : reader.entries) {
    Check(!row.empty());
    for (const auto& value : row) Check(value.empty() || text.find(value) != std::string_view::npos);
  }
  const std::string built = Credits().BuildCredits(text);
  Check(built.empty() || built.back() == '\n');
  return 0;
}
