#pragma once
// GraphBlackboard: a graph's variable store. Variables keep the order in which they were
// added. Values are bool, int, float, text, Vector2, Vector3, Vector4 (also colours) and
// lists of text.
// GetValue<T> of a missing variable gives T's zero value; int and float read as each other;
// any other type mismatch gives the zero value and a warning. SetValue<T> stores the value as
// a T, adding the variable when the store does not hold it.
// ToJson() / FromJson(text): the text that save files keep. It is stable (same store, same
// text) and carries no version:
//   {"variables":[{"name":"CarSpeed","type":"float","value":12.5}, ...]}
// FromJson restores the variables the store holds and leaves every other one at its value;
// a variable of the text that the store lacks (one a graph added while playing) is added
// with its saved type. A held variable keeps its type: a saved value of another type is
// left out with one warning. Unreadable text changes nothing and is reported in one error
// line.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldCodec.h"

namespace engine::graph {

using StringList = std::vector<std::string>;
// Index order is the order of the type names in GraphBlackboard::TYPE_NAMES.
using GraphValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Vector4, StringList>;

template <class T>
concept BlackboardType = requires { GraphValue(std::in_place_type<T>); };

class GraphBlackboard {
 public:
  static constexpr const char* TYPE_NAMES[] = {"bool", "int", "float", "string", "Vector2", "Vector3", "Vector4", "string[]"};

  struct Variable {
    std::string name;
    GraphValue value;
  };

  virtual ~GraphBlackboard() = default;

  [[nodiscard]] bool HasVariable(std::string_view name) const { return Find(name) != nullptr; }
  [[nodiscard]] const GraphValue* GetVariable(std::string_view name) const;
  [[nodiscard]] const std::vector<Variable>& Variables() const { return variables_; }

  template <BlackboardType T>
  [[nodiscard]] T GetValue(std::string_view name) const {
    const GraphValue* value = GetVariable(name);
    if (!value) return T{};
    if (const T* exact = std::get_if<T>(value)) return *exact;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
      if (const int* i = std::get_if<int>(value)) return static_cast<T>(*i);
      if (const float* f = std::get_if<float>(value)) return static_cast<T>(*f);
    }
    WarnTypeMismatch(name, *value, GraphValue(std::in_place_type<T>));
    return T{};
  }
  template <BlackboardType T>
  void SetValue(std::string_view name, T value) {
    Set(name, GraphValue(std::in_place_type<T>, std::move(value)));
  }
  void Set(std::string_view name, GraphValue value);

  [[nodiscard]] std::string ToJson() const;
  // The list under "variables" in the text form, and back (as in data files).
  [[nodiscard]] Json VariablesToJson() const;
  // False when the text could not be read at all (nothing changed then).
  bool FromJson(std::string_view text);

  [[nodiscard]] static const char* TypeName(const GraphValue& value) { return TYPE_NAMES[value.index()]; }
  // A value of the named type from its JSON form, or nothing when it does not fit.
  [[nodiscard]] static std::optional<GraphValue> ValueFromJson(std::string_view type, const nlohmann::json& json);

 private:
  [[nodiscard]] const Variable* Find(std::string_view name) const;
  static void WarnTypeMismatch(std::string_view name, const GraphValue& held, const GraphValue& asked);

  std::vector<Variable> variables_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace engine::graph

// A store as a data-file field: the list of the text form; every entry of it is added.
template <>
struct engine::FieldCodec<engine::graph::GraphBlackboard> {
  static bool Read(const Json& j, graph::GraphBlackboard& out, ReadContext& ctx);
  static Json Write(const graph::GraphBlackboard& value, WriteContext&) { return value.VariablesToJson(); }
};
