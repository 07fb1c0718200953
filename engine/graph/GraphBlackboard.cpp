/*
 * Holds variables in a vector, for their order, and a map from name to vector index, for lookup;
 * no method removes an entry, so an index stays valid. Set adds new variables and keeps the two in
 * step. FromJson takes save text and protects the types of held variables, while the field codec's
 * Read takes a data file's list and lets Set replace value and type alike. Both turn JSON into
 * values through ValueFromJson.
 */
#include "engine/graph/GraphBlackboard.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::graph {
namespace {

using nlohmann::json;

template <int N>
json VectorToJson(const glm::vec<N, float>& v) {
  json out = json::array();
  for (int i = 0; i < N; ++i) out.push_back(v[i]);
  return out;
}

// Vectors are written as arrays of their components; the other types convert to JSON by
// themselves.
json ValueToJson(const GraphValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
          return VectorToJson(v);
        } else {
          return v;
        }
      },
      value);
}

// A JSON number that a float holds (finite, in range): text never turns into infinity.
std::optional<float> FloatFromJson(const json& j) {
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  // Tested as a double, before the cast: 1e39 is finite but above the largest float, about 3.4e38,
  // so it is refused.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
}

template <int N>
std::optional<GraphValue> VectorFromJson(const json& j) {
  // The length must match exactly: [1, 2, 3] is no Vector2. One component that does not fit
  // refuses the whole value.
  if (!j.is_array() || j.size() != N) return std::nullopt;
  glm::vec<N, float> v{};
  for (int i = 0; i < N; ++i) {
    const auto component = FloatFromJson(j[i]);
    if (!component) return std::nullopt;
    v[i] = *component;
  }
  return GraphValue(v);
}

}  // namespace

// An unknown type name, or JSON of another kind, falls through to the empty result at the end.
// Whole numbers also read as "float", so 3 gives 3.0f, but 3.0 is refused as "int" because JSON
// parsing makes it a floating-point number.
std::optional<GraphValue> GraphBlackboard::ValueFromJson(std::string_view type, const json& j) {
  if (type == "bool" && j.is_boolean()) return GraphValue(j.get<bool>());
  if (type == "int" && j.is_number_integer()) {
    // Unsigned text past the int64 range must not wrap round into the int range.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > INT32_MAX) return std::nullopt;
    const auto i = j.get<std::int64_t>();
    // Signed numbers are checked at both ends: -3000000000 is below INT32_MIN and gives nothing.
    if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
    return GraphValue(static_cast<int>(i));
  }
  if (type == "float") {
    const auto f = FloatFromJson(j);
    return f ? std::optional<GraphValue>(*f) : std::nullopt;
  }
  if (type == "string" && j.is_string()) return GraphValue(j.get<std::string>());
  if (type == "Vector2") return VectorFromJson<2>(j);
  if (type == "Vector3") return VectorFromJson<3>(j);
  if (type == "Vector4") return VectorFromJson<4>(j);
  if (type == "string[]" && j.is_array()) {
    StringList list;
    for (const auto& item : j) {
      if (!item.is_string()) return std::nullopt;
      list.push_back(item.get<std::string>());
    }
    return GraphValue(std::move(list));
  }
  return std::nullopt;
}

const GraphBlackboard::Variable* GraphBlackboard::Find(std::string_view name) const {
  const auto it = index_.find(name);
  return it == index_.end() ? nullptr : &variables_[it->second];
}

const GraphValue* GraphBlackboard::GetVariable(std::string_view name) const {
  const Variable* variable = Find(name);
  return variable ? &variable->value : nullptr;
}

// A held variable keeps its place but takes the new value's type, whatever it was before. Adding
// one may move the vector's storage, so a pointer from GetVariable must not be kept across this
// call.
void GraphBlackboard::Set(std::string_view name, GraphValue value) {
  if (const auto it = index_.find(name); it != index_.end()) {
    variables_[it->second].value = std::move(value);
    return;
  }
  // The size before the push is the slot the new entry will fill: with three variables held, it
  // gets index 3.
  index_.emplace(std::string(name), variables_.size());
  variables_.push_back({std::string(name), std::move(value)});
}

void GraphBlackboard::WarnTypeMismatch(std::string_view name, const GraphValue& held, const GraphValue& asked) {
  Log::Warning(fmt::format("[GraphBlackboard] variable '{}' holds a {}, not a {}", name, TypeName(held), TypeName(asked)));
}

Json GraphBlackboard::VariablesToJson() const {
  json list = json::array();
  for (const auto& variable : variables_)
    list.push_back({{"name", variable.name}, {"type", TypeName(variable.value)}, {"value", ValueToJson(variable.value)}});
  return list;
}

std::string GraphBlackboard::ToJson() const { return json{{"variables", VariablesToJson()}}.dump(); }

bool GraphBlackboard::FromJson(std::string_view text) {
  // The last argument turns parse exceptions off; bad text gives a discarded value, tested next.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("variables") || !doc["variables"].is_array()) {
    Log::Error("[GraphBlackboard] couldn't read variables: the text is not a variable list");
    return false;
  }
  for (const auto& entry : doc["variables"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("type") ||
        !entry["type"].is_string() || !entry.contains("value")) {
      Log::Warning("[GraphBlackboard] skipped a variable entry without name, type and value");
      continue;
    }
    const auto name = entry["name"].get<std::string>();
    const auto type = entry["type"].get<std::string>();
    auto value = ValueFromJson(type, entry["value"]);
    const auto it = index_.find(name);
    if (it == index_.end()) {
      // Added while playing (Set): restored with its saved type.
      if (value) {
        Set(name, std::move(*value));
      } else {
        Log::Warning(fmt::format("[GraphBlackboard] skipped variable '{}': the text holds no {} for it", name, type));
      }
      continue;
    }
    GraphValue& held = variables_[it->second].value;
    // Equal variant indexes mean equal types. A held float is kept when the text gives an int,
    // although GetValue would convert between the two.
    if (!value || value->index() != held.index()) {
      Log::Warning(fmt::format("[GraphBlackboard] kept variable '{}': the text holds no {} for it", name, TypeName(held)));
      continue;
    }
    held = std::move(*value);
  }
  return true;
}

}  // namespace engine::graph

// A bad entry is reported through ctx and skipped, and the rest are still read. A name listed
// twice keeps its first place and ends with its last value.
bool engine::FieldCodec<engine::graph::GraphBlackboard>::Read(const Json& j, graph::GraphBlackboard& out,
                                                              ReadContext& ctx) {
  if (!j.is_array()) return ctx.Expected(R"(a list of {"name", "type", "value"})", j);
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto scope = ctx.At(i);
    const Json& entry = j[i];
    const auto name = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                          ? entry["name"].get<std::string>() : std::string();
    const auto type = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                          ? entry["type"].get<std::string>() : std::string();
    // A missing or misshapen member leaves no name or no value, so the one test below covers them
    // all.
    auto value = entry.is_object() && entry.contains("value") ? graph::GraphBlackboard::ValueFromJson(type, entry["value"])
                                                              : std::nullopt;
    if (name.empty() || !value) {
      ctx.Expected("a variable with a name, a known type and a value of that type", entry);
      continue;
    }
    out.Set(name, std::move(*value));
  }
  return true;
}
