#include "engine/audio/BankDescription.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine::audio {
namespace {

using Json = nlohmann::json;

// Reads the optional member `key` of `object` with `read`; false with an error otherwise.
template <class F>
bool Optional(const Json& object, const char* key, std::string& error, F&& read) {
  const auto it = object.find(key);
  if (it == object.end()) return true;
  return read(*it) || (error.empty() && (error = fmt::format("'{}' has a value of the wrong kind", key), false));
}

bool ReadNumber(const Json& json, float& value) {
  if (!json.is_number()) return false;
  value = json.get<float>();
  return true;
}

bool ReadParameters(const Json& json, std::vector<ParameterDescription>& list, std::string& error) {
  if (!json.is_array()) return false;
  for (const Json& entry : json) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      error = "a parameter needs a name";
      return false;
    }
    ParameterDescription p;
    p.name = entry["name"].get<std::string>();
    bool hasValue = false;
    if (!Optional(entry, "min", error, [&](const Json& j) { return ReadNumber(j, p.minimum); }) ||
        !Optional(entry, "max", error, [&](const Json& j) { return ReadNumber(j, p.maximum); }) ||
        !Optional(entry, "value", error, [&](const Json& j) { return hasValue = true, ReadNumber(j, p.defaultValue); }))
      return false;
    if (!hasValue) p.defaultValue = p.minimum;
    if (!(p.minimum <= p.maximum) || !(p.defaultValue >= p.minimum && p.defaultValue <= p.maximum)) {
      error = fmt::format("parameter '{}' has a start value outside its range", p.name);
      return false;
    }
    if (std::ranges::any_of(list, [&](const ParameterDescription& q) { return q.name == p.name; })) {
      error = fmt::format("parameter '{}' is listed twice", p.name);
      return false;
    }
    list.push_back(std::move(p));
  }
  return true;
}

bool ReadEvents(const Json& json, std::vector<EventData>& events, std::string& error) {
  if (!json.is_array()) return false;
  for (const Json& entry : json) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
      error = "an event needs a path";
      return false;
    }
    EventData e;
    e.path = entry["path"].get<std::string>();
    if (!e.path.starts_with("event:/") && !e.path.starts_with("snapshot:/")) {
      error = fmt::format("event path '{}' starts with neither event:/ nor snapshot:/", e.path);
      return false;
    }
    if (!Optional(entry, "length", error,
                  [&](const Json& j) { return j.is_number_integer() && (e.lengthMs = j.get<int>(), true); }) ||
        !Optional(entry, "parameters", error, [&](const Json& j) { return ReadParameters(j, e.parameters, error); }))
      return false;
    if (e.lengthMs < 0) {
      error = fmt::format("event '{}' has a negative length", e.path);
      return false;
    }
    if (std::ranges::any_of(events, [&](const EventData& f) { return f.path == e.path; })) {
      error = fmt::format("event '{}' is listed twice", e.path);
      return false;
    }
    events.push_back(std::move(e));
  }
  return true;
}

}  // namespace

bool ReadBankDescription(std::string_view text, BankDescription& bank, std::string& error) {
  bank = {};
  error.clear();
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  return Optional(json, "events", error, [&](const Json& j) { return ReadEvents(j, bank.events, error); }) &&
         Optional(json, "globalParameters", error,
                  [&](const Json& j) { return ReadParameters(j, bank.globalParameters, error); });
}

}  // namespace engine::audio
