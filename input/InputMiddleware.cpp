/*
 * Gives the back-ends their shared defaults: start and close routines that finish at once, a
 * device search and a name for error lines.
 */
#include "input/InputMiddleware.h"

#include <algorithm>

#include "engine/data/Reflection.h"

namespace Roadmoor {

engine::Routine InputMiddleware::Init() { co_return; }

engine::Routine InputMiddleware::Deinit() { co_return; }

bool InputMiddleware::IsDeviceAttached(std::string_view containsName, bool skipExcludedDevices) const {
  for (const std::string& name : EnumerateAllAttachedDevices()) {
    // Exclusion compares whole names, the match below only a part, so an empty containsName
    // accepts the first device not skipped.
    if (skipExcludedDevices &&
        std::find(ExcludedDevices.begin(), ExcludedDevices.end(), name) != ExcludedDevices.end())
      continue;
    if (name.find(containsName) != std::string::npos) return true;
  }
  return false;
}

std::string InputMiddleware::BackEndName() const {
  const engine::TypeInfo* type = engine::TypeRegistry::Of(*this);
  return type ? std::string(type->shortName()) : "an unregistered device layer";
}

}  // namespace Roadmoor
