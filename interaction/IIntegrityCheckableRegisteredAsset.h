#pragma once
// IIntegrityCheckableRegisteredAsset: what the integrity check of the narrative graphs
// needs of every registered object: to put itself into a given registry and nothing else.
#include "interaction/RegisterScope.h"

namespace Roadmoor {

class AssetRegistrationAccess;

class IIntegrityCheckableRegisteredAsset {
 public:
  virtual ~IIntegrityCheckableRegisteredAsset() = default;
  virtual void RegisterWith(AssetRegistrationAccess& registry) = 0;
  [[nodiscard]] virtual bool isSetInactiveAfterRegistrationSet() const = 0;
  [[nodiscard]] virtual RegisterScope scope() const = 0;
};

}  // namespace Roadmoor
