#pragma once
// AbstractSelfSerializable<S>: a record that turns itself into text with the serializer S
// (an ISerializer of the record type, e.g. XMLSerializer<SettingsData>). One serializer per
// record type, made on first use and kept for the life of the process.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarnwick::Persistence {

template <class S>
class AbstractSelfSerializable {
 public:
  using Record = typename S::Record;

  AbstractSelfSerializable() = default;
  AbstractSelfSerializable(const AbstractSelfSerializable&) = default;
  AbstractSelfSerializable(AbstractSelfSerializable&&) = default;
  AbstractSelfSerializable& operator=(const AbstractSelfSerializable&) = default;
  AbstractSelfSerializable& operator=(AbstractSelfSerializable&&) = default;
  virtual ~AbstractSelfSerializable() = default;

  [[nodiscard]] virtual std::string Serialize() {
    static_assert(std::is_base_of_v<AbstractSelfSerializable, Record>, "the record derives from its own base");
    return Serializer().Serialize(static_cast<Record&>(*this));
  }
  [[nodiscard]] static std::unique_ptr<Record> Deserialize(std::string_view serializedData) {
    return Serializer().Deserialize(serializedData);
  }

 private:
  static S& Serializer() {
    static S serializer;
    return serializer;
  }
};

}  // namespace Tarnwick::Persistence
