#pragma once
// IRegisteredObject: an object stored in the registry under a name of its own choosing
// instead of its scene-node name. The name must not change while it is registered, since
// deregistration looks it up again.
#include <string>

namespace Roadmoor {

class IRegisteredObject {
 public:
  virtual ~IRegisteredObject() = default;
  [[nodiscard]] virtual std::string RegisteredObjectName() const = 0;
};

}  // namespace Roadmoor
