#pragma once
// AbstractPersistenceService: a service owning a persisted record, with a dirty flag so a
// change can be written once later (WriteIfDirty) instead of at every change.
#include "framework/persistence/IPersistenceService.h"
#include "framework/services/AbstractNeedInitService.h"

namespace Tarnwick::Persistence {

class AbstractPersistenceService : public ServiceLoader::AbstractNeedInitService, public IPersistenceService {
 public:
  [[nodiscard]] bool IsDirty() const { return isDirty_; }
  void SetDirty() { isDirty_ = true; }
  // Writes when dirty; clean afterwards either way.
  void WriteIfDirty();

 protected:
  void SetIsDirty(bool value) { isDirty_ = value; }

 private:
  bool isDirty_ = false;
};

}  // namespace Tarnwick::Persistence
