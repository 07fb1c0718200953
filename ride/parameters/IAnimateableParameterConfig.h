#pragma once
// IAnimateableParameterConfig: one animated parameter of a ParameterAnimator, which maps the
// animator's control value to its own value and writes it into the scene.

namespace Roadmoor {

class IAnimateableParameterConfig {
 public:
  virtual ~IAnimateableParameterConfig() = default;
  virtual void Apply(float controlValue) = 0;
};

}  // namespace Roadmoor
