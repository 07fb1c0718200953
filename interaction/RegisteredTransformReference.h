#pragma once
// RegisteredTransformReference: a RegisteredTransform named in data, set directly in the
// editor or looked up by transformName in the live registry on first use and then kept.
#include <string>

#include "engine/core/Ref.h"
#include "interaction/RegisteredTransform.h"

namespace Roadmoor {

struct RegisteredTransformReference {
  engine::Ref<RegisteredTransform> transform;
  std::string transformName;

  // The transform; when it is missing, the one registered under transformName (kept), or
  // an empty Ref when none is.
  engine::Ref<RegisteredTransform> reference();
  [[nodiscard]] bool IsValid() const { return !(MissingTransform() && MissingName()); }
  [[nodiscard]] bool MissingTransform() const { return !transform; }
  [[nodiscard]] bool MissingName() const { return transformName.empty(); }
  // The editor's check: a set transform gives its scene-node name to transformName.
  bool ValidateTransform(const engine::Ref<RegisteredTransform>& t);
};

}  // namespace Roadmoor
