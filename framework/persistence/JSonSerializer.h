#pragma once
// JSonSerializer<T>: a record as JSON text, for record types that convert to and from
// nlohmann::json (to_json / from_json). No record of the game uses it. Text that does not
// parse or convert is logged and gives null (or leaves the object as it was filled so far).
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/logging/Dbg.h"
#include "framework/persistence/ISerializer.h"
#include "framework/persistence/ITWSerializationCallbackReceiver.h"

namespace Tarnwick::Persistence {

template <class T>
class JSonSerializer final : public ISerializer<T> {
 public:
  [[nodiscard]] bool PrettyPrint() const { return prettyPrint; }
  void SetPrettyPrint(bool value) { prettyPrint = value; }

  [[nodiscard]] std::string Serialize(T& serializableObject) override {
    if constexpr (std::is_base_of_v<ITWSerializationCallbackReceiver, T>) serializableObject.OnBeforeSerialize();
    try {
      return nlohmann::json(serializableObject).dump(prettyPrint ? 4 : -1);
    } catch (const std::exception& e) {
      Dbg::LogError(e.what());
      return {};
    }
  }

  [[nodiscard]] std::unique_ptr<T> Deserialize(std::string_view serializedData) override {
    auto result = std::make_unique<T>();
    if (!Deserialize(serializedData, *result)) return nullptr;
    return result;
  }

  // Fills an existing object; false when the text did not convert.
  bool Deserialize(std::string_view serializedData, T& serializableObject) {
    try {
      nlohmann::json::parse(serializedData).get_to(serializableObject);
    } catch (const std::exception& e) {
      Dbg::LogError(e.what());
      return false;
    }
    if constexpr (std::is_base_of_v<ITWSerializationCallbackReceiver, T>) serializableObject.OnAfterDeserialize();
    return true;
  }

 private:
  bool prettyPrint = true;
};

}  // namespace Tarnwick::Persistence
