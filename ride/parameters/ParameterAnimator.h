#pragma once
// ParameterAnimator: one control value between 0 and 1 that drives a list of animated
// parameters. Setting it applies every entry in list order; while it applies, further
// settings are ignored, so animators that drive each other in a ring apply each once.
// It keeps no time of its own: the scene shows what the last application wrote.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "ride/parameters/AnimateableParameterKinds.h"

namespace Roadmoor {

class ParameterAnimator : public engine::Component {
 public:
  // One entry: a type and one configuration per kind, of which only the type's is used.
  class AnimateableParameter {
   public:
    enum class ParameterType : int {
      MaterialPropertyFloat = 0,
      LightIntensity = 1,
      ParameterAnimator = 2,
      PsysDirection = 3,
      PsysMoveSpeed = 4,
      FogColor = 5,
      Skybox = 6,
      EnvironmentIntensity = 7,
      ParameterRelay = 8,
      MaterialPropertyColor = 9,
      PsysEmissionRate = 10,
      SphericalHarmonics = 11,
      OverrideAmbientIntensity = 12
    };

    // The configuration the type selects; null for a type outside 0..12 or a kind not set.
    [[nodiscard]] IAnimateableParameterConfig* GetConfig(ParameterType paramType);
    void Apply(float t) {
      if (IAnimateableParameterConfig* config = GetConfig(type)) config->Apply(t);
    }

    ParameterType type = ParameterType::ParameterAnimator;
    std::optional<AnimateableParameter_LightIntensity> lightIntensityConfig;
    std::optional<AnimateableParameter_ParameterAnimator> paramAnimatorConfig;
    std::optional<AnimateableParameter_MaterialPropertyFloat> materialConfig;
    std::optional<AnimateableParameter_MaterialPropertyColor> materialColorConfig;
    std::optional<AnimateableParameter_PsysDirection> psysDirConfig;
    std::optional<AnimateableParameter_PsysSpeed> psysSpeedConfig;
    std::optional<AnimateableParameter_FogColor> fogColorConfig;
    std::optional<AnimateableParameter_Skybox> skyboxConfig;
    std::optional<AnimateableParameter_EnvironmentIntensity> envIntensityConfig;
    std::optional<AnimateableParameter_ParameterAnimationRelay> relayConfig;
    std::optional<AnimateableParameter_PsysEmissionRate> psysRateConfig;
    std::optional<AnimateableParameter_SphericalHarmonics> harmonicsConfig;
    std::optional<AnimateableParameter_OverrideAmbientIntensity> overrideAmbientIntensityConfig;
  };

  // Stores the value clamped to 0..1 and applies it; ignored while applying. A value that is
  // not finite is refused with one warning and the previous value stays.
  void UpdateControlValue(float newValue);
  // Applies the current value again (not while applying).
  void UpdateControlValue();
  // The editor's check of controlValue: applies the current value, so an edit shows at once.
  bool ValidateControlValue(float value);

  std::vector<std::optional<AnimateableParameter>> parameters;  // an empty entry does nothing
  float controlValue = 0.0f;
  bool isCurrentlyUpdating = false;
};

}  // namespace Roadmoor
