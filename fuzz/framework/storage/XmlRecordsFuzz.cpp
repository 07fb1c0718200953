// Feeds any bytes to the reader of each record type. A text that reads must write, and what
// it writes must read back to the same text (the constructor's list entries aside).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/persistence/XMLSerializer.h"
#include "framework/savegame/GlobalChoices.h"
#include "framework/savegame/PlayerData.h"
#include "framework/savegame/SaveGameMetaData.h"
#include "framework/settings/SettingsData.h"
#include "tests/framework/persistence/SampleRecord.h"

namespace {

using namespace Tarnwick::Persistence;

// Read, write, read: `trim` takes off what the record's constructor put in front.
template <class T, class Trim>
void RoundTrip(std::string_view text, Trim trim) {
  XMLSerializer<T> serializer;
  const auto first = serializer.Deserialize(text);
  if (!first) return;
  const std::string written = serializer.Serialize(*first);
  if (written.empty()) std::abort();  // what was read could not be written
  const auto second = serializer.Deserialize(written);
  if (!second) std::abort();
  trim(*second);
  if (serializer.Serialize(*second) != written) std::abort();
}

// A meta record's stored date becomes the one its timestamp gives when read, so the first
// write may differ from the text; from then on it must hold.
void SettledRoundTrip(std::string_view text) {
  XMLSerializer<SaveGameMetaData> serializer;
  const auto first = serializer.Deserialize(text);
  if (!first) return;
  const std::string written = serializer.Serialize(*first);
  if (written.empty()) std::abort();
  RoundTrip<SaveGameMetaData>(written, [](SaveGameMetaData&) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<storage_samples::SampleRecord>(text, [](storage_samples::SampleRecord& r) {
    r.entries.erase(r.entries.begin());
  });
  RoundTrip<SettingsData>(text, [](SettingsData&) {});
  // The reader puts the constructor's {"e", 0} in front, and the writer writes each key once.
  RoundTrip<GlobalChoices>(text, [](GlobalChoices&) {});
  RoundTrip<PlayerData>(text, [](PlayerData&) {});
  SettledRoundTrip(text);
  return 0;
}
