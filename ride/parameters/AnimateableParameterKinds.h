#pragma once
// The kinds of animated parameter a ParameterAnimator entry may hold, each a plain record set
// in the editor. Each writes nothing while the object it writes to is missing.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SphericalHarmonics.h"
#include "ride/lighting/PerCameraRenderSettings.h"
#include "ride/lighting/SphericalHarmonicsAsset.h"
#include "ride/parameters/AnimateableTypeParameterConversion.h"

namespace Roadmoor {

class ParameterAnimator;
class ParameterAnimationRelay;

// The material's float of that name; nothing without a material or with an empty name.
class AnimateableParameter_MaterialPropertyFloat : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  std::shared_ptr<engine::Material> material;
  std::string materialParameter;
};

// The material's colour of that name; same guard.
class AnimateableParameter_MaterialPropertyColor : public AnimateableColorParameter {
 public:
  void ApplyParam(const engine::Color& value) override;
  std::shared_ptr<engine::Material> material;
  std::string materialParameter;
};

// The light's intensity; with onOffByIntensity the light is on exactly when the value is
// above 0.
class AnimateableParameter_LightIntensity : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  engine::Ref<engine::Light> light;
  bool onOffByIntensity = false;
};

// Sets another animator's control value (its own guard stops a chain that comes back).
class AnimateableParameter_ParameterAnimator : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  engine::Ref<ParameterAnimator> animator;
};

class AnimateableParameter_ParameterAnimationRelay : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  engine::Ref<ParameterAnimationRelay> relay;
};

// The velocity over lifetime: forward (0, 0, 1) turned by value x 360 degrees about +y, so
// 0.25 points along +x.
class AnimateableParameter_PsysDirection : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  engine::Ref<engine::ParticleSystem> particleSystem;
};

// The velocity over lifetime's speed modifier.
class AnimateableParameter_PsysSpeed : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  engine::Ref<engine::ParticleSystem> particleSystem;
};

// The emission rate over time.
class AnimateableParameter_PsysEmissionRate : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  engine::Ref<engine::ParticleSystem> particleSystem;
};

class AnimateableParameter_FogColor : public AnimateableColorParameter {
 public:
  void ApplyParam(const engine::Color& value) override;
};

class AnimateableParameter_EnvironmentIntensity : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
};

// The per-camera override's ambient intensity, used the next time its camera renders.
class AnimateableParameter_OverrideAmbientIntensity : public AnimateableFloatParameter {
 public:
  void ApplyParam(const float& value) override;
  std::shared_ptr<PerCameraRenderSettings> overrideSettings;
};

// Blends two stored probes without clamping t (both missing: zero; one missing: the other).
// The result becomes `asset`'s working value, so an override using that asset follows it,
// and with doApply the engine's ambient probe.
class AnimateableParameter_SphericalHarmonics
    : public AnimateableTypeParameterConversion<std::shared_ptr<SphericalHarmonicsAsset>,
                                                engine::SphericalHarmonicsL2> {
 public:
  [[nodiscard]] engine::SphericalHarmonicsL2 Blend(const std::shared_ptr<SphericalHarmonicsAsset>& from,
                                                   const std::shared_ptr<SphericalHarmonicsAsset>& to,
                                                   float t) const override;
  void ApplyParam(const engine::SphericalHarmonicsL2& value) override;
  std::shared_ptr<SphericalHarmonicsAsset> asset;
  bool doApply = false;
};

// Blends the skybox colours "_SkyTint", "_GroundColor", then the floats
// "_AtmosphereThickness", "_Exposure", "_SunDisk", "_SunSize", "_SunSizeConvergence" from
// `start` to `end` into `skyboxTarget` (t clamped, no curve); with updateGI the engine
// recomputes its environment lighting. Without all three materials nothing is written and
// one error is logged.
class AnimateableParameter_Skybox : public IAnimateableParameterConfig {
 public:
  void Apply(float controlValue) override;
  std::shared_ptr<engine::Material> skyboxTarget;
  std::shared_ptr<engine::Material> start;
  std::shared_ptr<engine::Material> end;
  bool updateGI = false;

 private:
  bool reportedMissing_ = false;
};

}  // namespace Roadmoor
