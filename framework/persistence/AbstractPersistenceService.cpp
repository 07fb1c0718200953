/*
 * Runs the derived service's Write for a dirty record, then clears the flag.
 */
#include "framework/persistence/AbstractPersistenceService.h"

namespace Tarnwick::Persistence {

void AbstractPersistenceService::WriteIfDirty() {
  if (isDirty_) Write();
  isDirty_ = false;
}

}  // namespace Tarnwick::Persistence
