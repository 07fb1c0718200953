#pragma once
// ISerializer<T>: turns a record of type T into text and back. Deserialize gives null when
// the text holds no record; neither operation throws.
#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Persistence {

template <class T>
class ISerializer {
 public:
  using Record = T;
  virtual ~ISerializer() = default;

  // Not const: the record may prepare itself first (ITWSerializationCallbackReceiver).
  [[nodiscard]] virtual std::string Serialize(T& serializableObject) = 0;
  [[nodiscard]] virtual std::unique_ptr<T> Deserialize(std::string_view serializedData) = 0;
};

}  // namespace Tarnwick::Persistence
