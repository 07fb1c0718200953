// Feeds one input to the bank reader. What it accepts must keep its rules (an event's bus
// is listed, ranges hold their start values), must load into the runtime beside the bank
// already there or be refused as a whole, and must leave nothing behind when unloaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/BankDescription.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using namespace engine::audio;

bool KeepsItsRules(const BankDescription& bank) {
  const std::set<std::string> buses(bank.buses.begin(), bank.buses.end());
  auto inRange = [](const ParameterDescription& p) {
    return p.minimum <= p.defaultValue && p.defaultValue <= p.maximum;
  };
  for (const EventData& event : bank.events) {
    if (!buses.contains(event.bus) || event.lengthMs < 0) return false;
    for (const ParameterDescription& p : event.parameters)
      if (!inRange(p)) return false;
  }
  for (const ParameterDescription& p : bank.globalParameters)
    if (!inRange(p)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::World* world = [] {
    engine::Log::SetStderrEnabled(false);
    auto* made = new engine::World();
    AudioRuntime::Instance().LoadBankFromText(
        "Resident", R"({"buses": ["bus:/"], "events": [{"path": "event:/a", "bus": "bus:/"}],
                        "globalParameters": [{"name": "CarSpeed"}]})");
    return made;
  }();
  (void)world;
  const std::string text(reinterpret_cast<const char*>(data), size);

  BankDescription bank;
  std::string error;
  const bool read = ReadBankDescription(text, bank, error);
  if (read ? !KeepsItsRules(bank) : error.empty()) std::abort();

  AudioRuntime& runtime = AudioRuntime::Instance();
  try {
    runtime.LoadBankFromText("Fuzz", text);
  } catch (const BankLoadException&) {
    if (runtime.HasBankLoaded("Fuzz")) std::abort();
    return 0;
  }
  if (!read) std::abort();
  runtime.UnloadBank("Fuzz");
  Bank gone;
  if (runtime.GetBank("bank:/Fuzz", gone) == Result::OK) std::abort();
  for (const EventData& event : bank.events)
    if (runtime.FindEvent(event.path)) std::abort();  // the resident bank's event cannot be among them
  if (!runtime.FindEvent("event:/a") || !runtime.FindBus("bus:/").IsValid()) std::abort();
  return 0;
}
