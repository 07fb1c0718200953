#pragma once
// BankDescription: a bank as the content describes it, JSON:
//   {"events": [{"path": "event:/car/window", "length": 1500,
//                "parameters": [{"name": "Progress", "min": 0, "max": 1, "value": 0}]}],
//    "globalParameters": [{"name": "WindowOpen", "min": 0, "max": 1}]}
// Every key is optional. A length is in milliseconds, 0 for an event that plays until it is
// stopped; a parameter's value is its start value (default its minimum).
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
  int lengthMs = 0;
  std::vector<ParameterDescription> parameters;
};

struct BankDescription {
  std::vector<EventData> events;
  std::vector<ParameterDescription> globalParameters;
};

// False, with the first problem in `error`, when the text is not JSON, has a value of the
// wrong kind, or is inconsistent (a duplicate path or name, a bad prefix, a minimum above
// its maximum, a start value outside them, a negative length).
bool ReadBankDescription(std::string_view text, BankDescription& bank, std::string& error);

}  // namespace engine::audio
