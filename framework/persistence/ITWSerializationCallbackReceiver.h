#pragma once
// ITWSerializationCallbackReceiver: a record that keeps working forms (maps) beside its
// stored lists rebuilds them here. Every serializer calls OnBeforeSerialize just before it
// turns the record into text and OnAfterDeserialize just after it made one from text (not
// when it made none).
namespace Tarnwick::Persistence {

class ITWSerializationCallbackReceiver {
 public:
  virtual ~ITWSerializationCallbackReceiver() = default;
  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;
};

}  // namespace Tarnwick::Persistence
