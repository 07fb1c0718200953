#pragma once
// BankDescription: a bank as the content describes it, JSON (docs/content-format.md):
//   {"buses": ["bus:/", "bus:/UI"], "vcas": ["vca:/Master"],
//    "events": [{"path": "event:/ui/hover", "bus": "bus:/UI", "length": 250,
//                "parameters": [{"name": "Pitch", "min": 0, "max": 1, "value": 0.5}]}],
//    "globalParameters": [{"name": "CarSpeed", "min": 0, "max": 200}]}
// Every key is optional. A length is in milliseconds, 0 for an event that plays until it is
// stopped; a parameter's value is its start value (default its minimum). An event's bus
// must be one the same bank lists.
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

struct ParameterDescription {
  std::string name;
  float minimum = 0.0f;
  float maximum = 1.0f;
  float defaultValue = 0.0f;
};

struct EventData {
  std::string path;  // "event:/..." or "snapshot:/..."
  std::string bus;
  int lengthMs = 0;
  std::vector<ParameterDescription> parameters;
};

struct BankDescription {
  std::vector<std::string> buses;  // "bus:/..."
  std::vector<std::string> vcas;   // "vca:/..."
  std::vector<EventData> events;
  std::vector<ParameterDescription> globalParameters;
};

// False, with the first problem in `error`, when the text is not JSON, has a value of the
// wrong kind, or is inconsistent (a duplicate path or name, a bad prefix, an unlisted bus,
// a minimum above its maximum, a start value outside them, a negative length).
bool ReadBankDescription(std::string_view text, BankDescription& bank, std::string& error);

}  // namespace engine::audio
