/*
 * Keeps preferences in a sorted map of whole numbers, decimals and text that stands in for the
 * file between saves. Every operation on the values passes through LoadOnce first, so the file is
 * read at most once, before the map is first used or changed. Reads go through Find, which yields
 * a value only when the key holds the kind asked for. Changes stay in memory until Save serialises
 * the whole map and hands it to the file system's WriteAtomic.
 */
#include "engine/app/PreferenceStore.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A stored JSON value as a preference: integers stay whole numbers, so GetInt and GetFloat
// tell them apart after a restart as they did before it.
template <class Value>
std::optional<Value> FromJson(const nlohmann::json& json) {
  if (json.is_string()) return Value(json.get<std::string>());
  if (json.is_number_float()) return Value(json.get<float>());
  // Unsigned numbers past the int64 range would wrap round into the int range.
  if (json.is_number_integer() && !(json.is_number_unsigned() && json.get<std::uint64_t>() > INT32_MAX)) {
    // The range check keeps the cast exact: 5000000000 in the file gives nullopt instead of a
    // wrapped int, and LoadOnce then treats the file as damaged.
    const auto n = json.get<std::int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
      return Value(static_cast<int>(n));
  }
  // Booleans, nulls, arrays and nested objects also end here.
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(FileSystem& fileSystem, Path file)
    : fileSystem_(fileSystem), file_(std::move(file)) {}

void PreferenceStore::LoadOnce() {
  if (loaded_) return;
  // Set before reading, so a missing, unreadable or damaged file is tried and reported once, not
  // on every call.
  loaded_ = true;
  if (file_.empty() || !fileSystem_.Exists(file_)) return;

  std::string error;
  const auto text = fileSystem_.ReadAll(file_, error);
  if (!text) {
    Log::Error(fmt::format("PlayerPrefs: cannot read {}; starting with no preferences", error));
    return;
  }
  const auto damaged = [&](std::string_view why) {
    Log::Error(
        fmt::format("PlayerPrefs: '{}' is damaged ({}); starting with no preferences", file_.string(), why));
    // Entries ahead of the bad one are already in the map. With {"a": 1, "b": true}, "a" has been
    // added when "b" is refused, and clearing drops it again.
    values_.clear();
  };
  const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return damaged("not valid JSON");
  if (!json.is_object()) return damaged("not a JSON object");
  for (const auto& [key, stored] : json.items()) {
    auto value = FromJson<Value>(stored);
    if (!value) return damaged(fmt::format("'{}' is not a number or text", key));
    values_.emplace(key, std::move(*value));
  }
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) {
  // The pointer leads into the map, so use it before the entry is changed or erased. An int stored
  // under the key gives null to Find<float>; nothing is converted.
  LoadOnce();
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PreferenceStore::HasKey(std::string_view key) {
  LoadOnce();
  return values_.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Find<std::string>(key);
  return std::string(value ? *value : defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  LoadOnce();
  // Assigning may also change the kind: after SetInt on a key that held text, GetString returns
  // its default.
  values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  LoadOnce();
  values_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  LoadOnce();
  values_.insert_or_assign(std::string(key), std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  LoadOnce();
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PreferenceStore::DeleteAll() {
  // Loading first matters even though all is cleared; otherwise a later call would read the old
  // entries back in.
  LoadOnce();
  values_.clear();
}

bool PreferenceStore::Save() {
  // The file is replaced whole, so a Save before any other use must first load what it already
  // holds.
  LoadOnce();
  if (file_.empty()) {
    Log::Error("PlayerPrefs: there is no persistent data folder; the preferences were not saved");
    return false;
  }
  nlohmann::json json = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
  const FileStatus status = fileSystem_.WriteAtomic(file_, json.dump(2) + "\n");
  if (!status) Log::Error(fmt::format("PlayerPrefs: could not save the preferences: {}", status.error));
  return status.ok();
}

}  // namespace engine
