#pragma once
// RegisteredEnvironment: a named ride environment (a time of day, a weather mood), kept in
// the scene-object registry under its scene-node name. Apply, in this order: the light
// setup, the player car's speed change over time, the object states, ambience and music,
// the default camera. Revert switches the setup's sun off and stops ambience and music;
// the rest stays until the next environment overwrites it. A missing light setup, car,
// sound service, ride root or named object skips only its step.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "interaction/RegisteredAssetBase.h"
#include "ride/SpeedValue.h"
#include "ride/lighting/LightSettings.h"

namespace Roadmoor {

// The state the registered activateables of one name take while an environment applies.
struct ActivatableState {
  std::string activatable;
  bool active = false;

  static void Describe(engine::TypeBuilder<ActivatableState>& t) {
    t.Field("activatable", &ActivatableState::activatable).Field("active", &ActivatableState::active, false);
  }
};

class RegisteredEnvironment : public RegisteredAssetBase<RegisteredEnvironment> {
 public:
  // Set in the editor.
  engine::Ref<LightSettings> lightSettings;
  // The registered camera made main; empty leaves the camera.
  std::string defaultCamera;
  Car::SpeedValue carSpeed{Car::SpeedValueType::AbsoluteMultiplier, 1.0f};
  float durationToReachSpeed = 1.0f;
  // Event paths for the sound service's ambience and music emitters; empty plays nothing.
  std::string ambienceEvent;
  std::string musicEvent;
  std::vector<ActivatableState> activatableStates;

  void Apply();
  void Revert();

  void ApplyLightSetup();
  void AdjustCarSpeed();
  // Each listed name's objects take its state when applying, the opposite otherwise.
  void AdjustActivatables(bool apply);
  // Plays both events when applying, stops both emitters otherwise; a failure is logged.
  static void ChangeAmbienceAndMusic(bool apply, const std::string& ambienceEvent,
                                     const std::string& musicEvent);
  void SetMainCamera();

  // The light setup in force with this environment, or null.
  [[nodiscard]] const LightSetup* Setup() const {
    const LightSettings* settings = lightSettings.Get();
    return settings ? &settings->setup : nullptr;
  }

  static void Describe(engine::TypeBuilder<RegisteredEnvironment>& t);
};

}  // namespace Roadmoor
