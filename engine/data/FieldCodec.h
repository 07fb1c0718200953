#pragma once
// FieldCodec<V>: how one C++ value type is read from JSON and written back. The reflection
// uses it for every field and every method argument, so scene files, configuration assets
// and graph files accept the same forms:
//   bool, integers, float/double        true, 3, 0.5 (integers in range; floats finite)
//   std::string                         "text"
//   enums registered with RegisterEnum  "Name"
//   Vector2/3/4, Vector2Int/3Int        [x, y(, z(, w))]
//   Color (the same type as Vector4)    [r, g, b, a] or {"r":..,"g":..,"b":..,"a":..} (a defaults to 1)
//   Quaternion                          [x, y, z, w], or {"euler": [x, y, z]} in degrees
//   std::vector<V>                      [v, ...]
//   std::vector<std::byte>              "00ff1a..." (two hex digits per byte, either case)
//   a registered plain type             {"field": value, ...}
//   Ref<Node>, Ref<SomeComponent>       {"ref": id} or {"ref": id, "component": "Type"}, or null
//   std::shared_ptr<SomeAsset>          {"asset": "path/below/content.json"}, or null
//   BoundEvent<...>                     [{"target": ref, "method": "Name", "args": [...]}]
// To teach a new value type, specialise engine::FieldCodec<V> with
//   static bool Read(const Json&, V&, ReadContext&);   false after ctx.Expected(...)
//   static Json Write(const V&, WriteContext&);
// A failed Read may leave its value half-set; the reflection reads into a copy and keeps
// the field as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/ReadContext.h"

namespace engine {

class Component;

namespace detail {
// Implemented with the registry (Reflection.cpp).
bool ReadReflected(const std::type_info& type, void* object, const Json& value, ReadContext& context);
Json WriteReflected(const std::type_info& type, const void* object, WriteContext& context);
bool ReadEnum(const std::type_info& type, std::int64_t& value, const Json& json, ReadContext& context);
Json WriteEnum(const std::type_info& type, std::int64_t value);
// The node or component a {"ref": ...} names, checked to be a `wanted`; null for JSON null.
// False after an error.
bool ReadSceneRef(const Json& value, ReadContext& context, Object*& found, Object* (*cast)(Object*),
                  const std::type_info& wanted);
Json WriteSceneRef(const Object* object, WriteContext& context);
// kind: how the file is taken (a field of a template or text type needs Any).
bool ReadAssetRef(const Json& value, ReadContext& context, std::shared_ptr<Asset>& found,
                  AssetKind kind = AssetKind::Config);
Json WriteAssetRef(const Asset* asset);
bool ReadFloats(const Json& value, ReadContext& context, float* out, int count, const char* expected);
// A JSON integer that fits an int64 (ids, layers), or nothing; it never logs. Unsigned
// values past the int64 range are refused, not wrapped round to negative ones.
inline std::optional<std::int64_t> Int64Of(const Json& json) {
  if (json.is_number_unsigned())
    return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::optional<std::int64_t>(static_cast<std::int64_t>(json.get<std::uint64_t>()))
               : std::nullopt;
  return json.is_number_integer() ? std::optional<std::int64_t>(json.get<std::int64_t>()) : std::nullopt;
}
}  // namespace detail

// Plain classes: read through their registered fields.
template <class V, class = void>
struct FieldCodec {
  static_assert(std::is_class_v<V>, "no FieldCodec for this type: specialise engine::FieldCodec");
  static bool Read(const Json& json, V& value, ReadContext& context) {
    return detail::ReadReflected(typeid(V), &value, json, context);
  }
  static Json Write(const V& value, WriteContext& context) { return detail::WriteReflected(typeid(V), &value, context); }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& json, bool& value, ReadContext& context) {
    if (!json.is_boolean()) return context.Expected("true or false", json);
    value = json.get<bool>();
    return true;
  }
  static Json Write(bool value, WriteContext&) { return value; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static bool Read(const Json& json, I& value, ReadContext& context) {
    using L = std::numeric_limits<I>;
    if (json.is_number_unsigned()) {
      const auto v = json.get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(L::max())) return value = static_cast<I>(v), true;
    } else if (json.is_number_integer()) {
      const auto v = json.get<std::int64_t>();
      if (v >= static_cast<std::int64_t>(L::min()) && (v < 0 || static_cast<std::uint64_t>(v) <= L::max()))
        return value = static_cast<I>(v), true;
    } else if (json.is_number_float()) {
      // 3.0 is an integer; 3.5 and values past the type's range are not.
      const double v = json.get<double>();
      if (std::trunc(v) == v && v >= static_cast<double>(L::min()) && v <= static_cast<double>(L::max()))
        return value = static_cast<I>(v), true;
    }
    return context.Expected(L::is_signed ? "an integer in range" : "a non-negative integer in range", json);
  }
  static Json Write(I value, WriteContext&) { return value; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static bool Read(const Json& json, F& value, ReadContext& context) {
    if (json.is_number()) {
      const double v = json.get<double>();
      if (std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<F>::max()))
        return value = static_cast<F>(v), true;
    }
    return context.Expected("a finite number in range", json);
  }
  static Json Write(F value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& json, std::string& value, ReadContext& context) {
    if (!json.is_string()) return context.Expected("a string", json);
    value = json.get_ref<const std::string&>();
    return true;
  }
  static Json Write(const std::string& value, WriteContext&) { return value; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& json, E& value, ReadContext& context) {
    std::int64_t v = 0;
    if (!detail::ReadEnum(typeid(E), v, json, context)) return false;
    value = static_cast<E>(v);
    return true;
  }
  static Json Write(E value, WriteContext&) { return detail::WriteEnum(typeid(E), static_cast<std::int64_t>(value)); }
};

template <glm::length_t N, class T>
struct FieldCodec<glm::vec<N, T, glm::defaultp>> {
  using V = glm::vec<N, T, glm::defaultp>;
  static bool Read(const Json& json, V& value, ReadContext& context) {
    if constexpr (std::is_same_v<T, float>) {
      if constexpr (N == 4) {
        // Colours may name their channels.
        if (json.is_object() && json.contains("r")) {
          float rgba[4] = {0, 0, 0, 1};
          const char* keys[4] = {"r", "g", "b", "a"};
          for (int i = 0; i < 4; ++i) {
            auto it = json.find(keys[i]);
            if (it == json.end()) {
              if (i < 3) return context.Expected("a colour {\"r\", \"g\", \"b\"(, \"a\")}", json);
              continue;
            }
            auto at = context.At(std::string_view(keys[i]));
            if (!FieldCodec<float>::Read(*it, rgba[i], context)) return false;
          }
          value = V(rgba[0], rgba[1], rgba[2], rgba[3]);
          return true;
        }
      }
      float v[N];
      if (!detail::ReadFloats(json, context, v, N, ExpectedText())) return false;
      for (int i = 0; i < N; ++i) value[i] = v[i];
      return true;
    } else {
      if (!json.is_array() || json.size() != N) return context.Expected(ExpectedText(), json);
      for (int i = 0; i < N; ++i) {
        auto at = context.At(static_cast<std::size_t>(i));
        if (!FieldCodec<T>::Read(json[i], value[i], context)) return false;
      }
      return true;
    }
  }
  static Json Write(const V& value, WriteContext&) {
    Json out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(value[i]);
    return out;
  }
  static const char* ExpectedText() {
    static const std::string text = "an array of " + std::to_string(N) + (std::is_same_v<T, float> ? " numbers" : " integers");
    return text.c_str();
  }
};

template <>
struct FieldCodec<Quaternion> {
  static bool Read(const Json& json, Quaternion& value, ReadContext& context);
  static Json Write(const Quaternion& value, WriteContext&);
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static bool Read(const Json& json, std::vector<V>& value, ReadContext& context) {
    if (!json.is_array()) return context.Expected("an array", json);
    if (!context.CheckDepth()) return false;
    value.clear();
    value.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto at = context.At(i);
      V item{};
      if (!FieldCodec<V>::Read(json[i], item, context)) return false;
      value.push_back(std::move(item));
    }
    return true;
  }
  static Json Write(const std::vector<V>& value, WriteContext& context) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(FieldCodec<V>::Write(item, context));
    return out;
  }
};

// A value that may be left out: null (or no entry) is empty. One that does not read is left
// empty after its error, so a list of them keeps its other entries.
template <class V>
struct FieldCodec<std::optional<V>> {
  static bool Read(const Json& json, std::optional<V>& value, ReadContext& context) {
    value.reset();
    if (json.is_null()) return true;
    V read{};
    if (FieldCodec<V>::Read(json, read, context)) value = std::move(read);
    return true;
  }
  static Json Write(const std::optional<V>& value, WriteContext& context) {
    return value ? FieldCodec<V>::Write(*value, context) : Json();
  }
};

template <>
struct FieldCodec<std::vector<std::byte>> {
  static bool Read(const Json& json, std::vector<std::byte>& value, ReadContext& context);
  static Json Write(const std::vector<std::byte>& value, WriteContext&);
};

template <class T>
  requires std::is_base_of_v<Object, T>
struct FieldCodec<Ref<T>> {
  static bool Read(const Json& json, Ref<T>& value, ReadContext& context) {
    Object* found = nullptr;
    if (!detail::ReadSceneRef(json, context, found, &Cast, typeid(T))) return false;
    value = Ref<T>(dynamic_cast<T*>(found));
    return true;
  }
  static Json Write(const Ref<T>& value, WriteContext& context) { return detail::WriteSceneRef(value.Get(), context); }
  static Object* Cast(Object* o) { return dynamic_cast<T*>(o); }
};

template <class T>
  requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
  static bool Read(const Json& json, std::shared_ptr<T>& value, ReadContext& context) {
    std::shared_ptr<Asset> found;
    if (!detail::ReadAssetRef(json, context, found, T::KIND)) return false;
    if (found && !std::dynamic_pointer_cast<T>(found))
      return context.Expected("an asset of the field's type", json);
    value = std::dynamic_pointer_cast<T>(found);
    return true;
  }
  static Json Write(const std::shared_ptr<T>& value, WriteContext&) { return detail::WriteAssetRef(value.get()); }
};

}  // namespace engine
