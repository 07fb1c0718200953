#pragma once
// AbstractPersistableSelfSerializable<S>: the base of every persisted record; it writes its
// text under a key of an IPersister and reads itself back from there. Version is not part
// of the stored form, and nothing migrates between versions: a record that does not read is
// replaced by its defaults by its owner.
#include <memory>
#include <string>
#include <string_view>

#include "framework/persistence/AbstractSelfSerializable.h"
#include "framework/persistence/IPersister.h"

namespace Tarnwick::Persistence {

template <class S>
class AbstractPersistableSelfSerializable : public AbstractSelfSerializable<S> {
 public:
  using typename AbstractSelfSerializable<S>::Record;

  [[nodiscard]] virtual int Version() const { return version_; }
  virtual void SetVersion(int version) { version_ = version; }

  // A record that cannot be serialized writes nothing: the stored one stays as it was (the
  // serializer has logged why).
  void Write(IPersister& persister, std::string_view key) {
    const std::string text = this->Serialize();
    if (!text.empty()) persister.Write(key, text);
  }
  // Null when nothing readable is stored under the key; the caller then makes a default.
  [[nodiscard]] static std::unique_ptr<Record> Read(IPersister& persister, std::string_view key) {
    return AbstractSelfSerializable<S>::Deserialize(persister.Read(key));
  }

 private:
  int version_ = 0;
};

}  // namespace Tarnwick::Persistence
