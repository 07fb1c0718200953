/*
 * Turns a bank's JSON text into a BankDescription, or into one message about the first problem
 * met. ReadBankDescription parses the text and walks it top down through small readers, which
 * check kind, prefix, range and duplicates as they copy values out. A reader that meets a problem
 * calls Fail, whose exception unwinds to ReadBankDescription and ends there as false plus the
 * message. Buses are read before events, because an event may only name a bus of the same bank.
 */
#include "engine/audio/BankDescription.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace engine::audio {
namespace {

using Json = nlohmann::json;

// Thrown inside the reader only, to leave at the first problem.
struct Malformed {
  std::string reason;
};

[[noreturn]] void Fail(std::string reason) { throw Malformed{std::move(reason)}; }

// Returns null for an absent key, which callers take as "use the default" or report themselves. A
// key that is present with JSON null is not absent: its kind does not match, so it fails. The
// pointer leads into the parsed document and is good only while that lives.
const Json* Member(const Json& object, const char* key, Json::value_t kind, const char* kindName,
                   const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  // The parser stores 200 as an integer and 0.5 as a float, so asking for number_float has to
  // accept either; other kinds must match exactly.
  const bool fits = kind == Json::value_t::number_float ? it->is_number() : it->type() == kind;
  if (!fits) Fail(where + "'" + key + "' is not " + kindName);
  return &*it;
}

const Json* List(const Json& object, const char* key, const std::string& where) {
  return Member(object, key, Json::value_t::array, "a list", where);
}

std::string Text(const Json& value, const std::string& where) {
  if (!value.is_string()) Fail(where + "is not a text");
  return value.get<std::string>();
}

float Number(const Json& object, const char* key, float fallback, const std::string& where) {
  const Json* value = Member(object, key, Json::value_t::number_float, "a number", where);
  if (!value) return fallback;
  const double number = value->get<double>();
  // Checked as a double before narrowing: 1e39 is a fine double but lies beyond the largest float,
  // about 3.4e38, and converting it would be undefined.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
    Fail(where + "'" + key + "' is out of range");
  return static_cast<float>(number);
}

void RequirePrefix(const std::string& path, std::string_view prefix, const std::string& where) {
  if (!path.starts_with(prefix))
    Fail(where + "'" + path + "' does not begin with '" + std::string(prefix) + "'");
}

std::vector<std::string> Paths(const Json& root, const char* key, std::string_view prefix) {
  std::vector<std::string> paths;
  const Json* list = List(root, key, "");
  if (!list) return paths;
  std::set<std::string, std::less<>> seen;
  for (const Json& entry : *list) {
    std::string path = Text(entry, std::string("an entry of '") + key + "' ");
    RequirePrefix(path, prefix, std::string(key) + ": ");
    // insert copies the path into the set, so the original can still be moved into the result,
    // which keeps the order of the JSON list.
    if (!seen.insert(path).second) Fail(std::string(key) + ": '" + path + "' is listed twice");
    paths.push_back(std::move(path));
  }
  return paths;
}

std::vector<ParameterDescription> Parameters(const Json& owner, const char* key, const std::string& where) {
  std::vector<ParameterDescription> parameters;
  const Json* list = List(owner, key, where);
  if (!list) return parameters;
  std::set<std::string, std::less<>> seen;
  for (const Json& entry : *list) {
    if (!entry.is_object()) Fail(where + "a parameter is not an object");
    const Json* name = Member(entry, "name", Json::value_t::string, "a text", where + "a parameter's ");
    if (!name || name->get_ref<const std::string&>().empty()) Fail(where + "a parameter has no name");
    ParameterDescription p;
    p.name = name->get<std::string>();
    const std::string at = where + "parameter '" + p.name + "': ";
    // The defaults depend on each other, so the order matters: the start value falls back to the
    // minimum just read. {"max": 200} gives 0 to 200 starting at 0, while {"min": 2} alone is
    // refused because the maximum stays 1.
    p.minimum = Number(entry, "min", 0.0f, at);
    p.maximum = Number(entry, "max", 1.0f, at);
    if (p.minimum > p.maximum) Fail(at + "its minimum lies above its maximum");
    p.defaultValue = Number(entry, "value", p.minimum, at);
    if (p.defaultValue < p.minimum || p.defaultValue > p.maximum)
      Fail(at + "its value lies outside its range");
    if (!seen.insert(p.name).second) Fail(at + "it is listed twice");
    parameters.push_back(std::move(p));
  }
  return parameters;
}

EventData Event(const Json& entry, const std::set<std::string, std::less<>>& buses) {
  if (!entry.is_object()) Fail("an event is not an object");
  const Json* path = Member(entry, "path", Json::value_t::string, "a text", "an event's ");
  if (!path) Fail("an event has no path");
  EventData event;
  event.path = path->get<std::string>();
  const std::string at = "event '" + event.path + "': ";
  if (!event.path.starts_with("event:/") && !event.path.starts_with("snapshot:/"))
    Fail(at + "its path begins with neither 'event:/' nor 'snapshot:/'");
  const Json* bus = Member(entry, "bus", Json::value_t::string, "a text", at);
  if (!bus) Fail(at + "it names no bus");
  event.bus = bus->get<std::string>();
  if (!buses.contains(event.bus)) Fail(at + "its bus '" + event.bus + "' is not listed by the bank");
  if (auto it = entry.find("length"); it != entry.end()) {
    // The parser stores whole numbers from 0 as unsigned and negative ones as signed, so each is
    // tested in its own type. 250 passes; -1, 250.0 and 3000000000 are refused, the last because
    // it would not fit the int read below.
    if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<std::uint64_t>() > INT32_MAX) ||
        (!it->is_number_unsigned() && (it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > INT32_MAX)))
      Fail(at + "'length' is not a whole number of milliseconds from 0");
    event.lengthMs = it->get<int>();
  }
  event.parameters = Parameters(entry, "parameters", at);
  return event;
}

}  // namespace

bool ReadBankDescription(std::string_view text, BankDescription& bank, std::string& error) {
  // With exceptions turned off, bad syntax comes back as a discarded value instead of a throw, so
  // it is handled apart from Malformed.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "the description is not JSON";
    return false;
  }
  try {
    if (!root.is_object()) Fail("the description is not an object");
    BankDescription read;
    read.buses = Paths(root, "buses", "bus:/");
    read.vcas = Paths(root, "vcas", "vca:/");
    const std::set<std::string, std::less<>> buses(read.buses.begin(), read.buses.end());
    if (const Json* events = List(root, "events", "")) {
      std::set<std::string, std::less<>> seen;
      for (const Json& entry : *events) {
        EventData event = Event(entry, buses);
        if (!seen.insert(event.path).second) Fail("event '" + event.path + "' is listed twice");
        read.events.push_back(std::move(event));
      }
    }
    read.globalParameters = Parameters(root, "globalParameters", "global ");
    // The result is handed over only once everything has been read, so a failed read leaves the
    // caller's bank as it was.
    bank = std::move(read);
    return true;
  } catch (const Malformed& malformed) {
    error = malformed.reason;
    return false;
  }
}

}  // namespace engine::audio
