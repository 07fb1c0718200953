#pragma once
// RegisteredTransform: an anchor point reachable by name; `self` is its own transform.
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredTransform : public RegisteredAssetBase<RegisteredTransform> {
 public:
  [[nodiscard]] engine::Node& self() const { return node(); }
};

}  // namespace Roadmoor
