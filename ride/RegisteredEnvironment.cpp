/*
 * Turns the data of one environment into calls on the lights, the player's car, registered
 * objects, the sound emitters and the camera. Each step looks up what it needs at the moment it
 * runs and returns quietly when that is absent, so the steps don't depend on one another's
 * success. RideEnvironmentManager decides when Apply and Revert run.
 */
#include "ride/RegisteredEnvironment.h"

#include <exception>

#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "interaction/RegisteredActivateable.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "ride/CarSpeedController.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

// May run again on the environment already in force, as RideEnvironmentManager::ForceReapply does.
// Each run begins the speed change anew and hands both events to the emitters again.
void RegisteredEnvironment::Apply() {
  ApplyLightSetup();
  AdjustCarSpeed();
  AdjustActivatables(true);
  ChangeAmbienceAndMusic(true, ambienceEvent, musicEvent);
  SetMainCamera();
}

// Has to run before the next environment's Apply: both use the same two emitters, so a later
// Revert would stop the sounds just started.
void RegisteredEnvironment::Revert() {
  if (const LightSettings* settings = lightSettings.Get()) settings->Revert();
  ChangeAmbienceAndMusic(false, ambienceEvent, musicEvent);
}

void RegisteredEnvironment::ApplyLightSetup() {
  if (const LightSettings* settings = lightSettings.Get()) settings->Apply();
}

void RegisteredEnvironment::AdjustCarSpeed() {
  if (!GameManager::IsInstantiated() || !Car::CarManager::IsInstantiated()) return;
  Car::RegisteredCarController* car = Car::CarManager::Instance()->GetCar();
  // A missing car and a car without a speed controller both end up as null here.
  if (Car::CarSpeedController* speed = car ? car->SpeedController() : nullptr)
    speed->BeginSpeedChangeOverTime(carSpeed, durationToReachSpeed);
}

void RegisteredEnvironment::AdjustActivatables(bool apply) {
  // Entries are handled in list order, so when a name is listed twice the later one has the last
  // word: active true followed by active false leaves its objects with false.
  for (const ActivatableState& state : activatableStates) {
    // A fresh list for each name, so objects found for one entry can't carry over into the next.
    AssetList<RegisteredActivateable> list;
    if (!GameManager::TryGetAssets<RegisteredActivateable>(state.activatable, list, false)) continue;
    for (const engine::Ref<RegisteredActivateable>& activateable : list)
      if (RegisteredActivateable* live = activateable.Get())
        live->SetActiveState(apply ? state.active : !state.active);
  }
}

// Static, and the parameters hide the fields of the same names, so only the events passed in
// count. Stopping ignores both strings.
void RegisteredEnvironment::ChangeAmbienceAndMusic(bool apply, const std::string& ambienceEvent,
                                                   const std::string& musicEvent) {
  if (!Tarnwick::Services::ServiceLocator::IsInstantiated()) return;
  auto* sound = Tarnwick::Services::ServiceLocator::Instance()->GetService<SoundService>();
  if (!sound) return;
  // Catching the failure here lets Apply go on to the camera. If the ambience call throws, the
  // music call after it is skipped.
  try {
    if (apply) {
      SoundEventEmitterExtensions::PlayEvent(sound->Ambience(), ambienceEvent);
      SoundEventEmitterExtensions::PlayEvent(sound->Music(), musicEvent);
    } else {
      SoundEventEmitterExtensions::StopEvent(sound->Ambience());
      SoundEventEmitterExtensions::StopEvent(sound->Music());
    }
  } catch (const std::exception& e) {
    Tarnwick::Dbg::LogError(e.what());
  }
}

void RegisteredEnvironment::SetMainCamera() {
  if (defaultCamera.empty() || !GameManager::IsInstantiated()) return;
  if (Roadmoor::CameraManager* cameras = GameManager::Instance()->CameraManager())
    cameras->SetMainCamera(defaultCamera, false);
}

void RegisteredEnvironment::Describe(engine::TypeBuilder<RegisteredEnvironment>& t) {
  // The first two fields are inherited, so their value types are spelled out. The defaults for
  // speed and duration repeat the header's initialisers (multiplier 1.0, duration 1.0); change
  // both places together.
  t.Field<RegisterScope>("registrationLifetime", &RegisteredEnvironment::registrationLifetime,
                         RegisterScope::CREATION_DESTROY)
      .Field<bool>("setInactiveAfterRegistration", &RegisteredEnvironment::setInactiveAfterRegistration,
                   false)
      .Field("lightSettings", &RegisteredEnvironment::lightSettings)
      .Field("defaultCamera", &RegisteredEnvironment::defaultCamera)
      .Field("carSpeed", &RegisteredEnvironment::carSpeed,
             Car::SpeedValue(Car::SpeedValueType::AbsoluteMultiplier, 1.0f))
      .Field("durationToReachSpeed", &RegisteredEnvironment::durationToReachSpeed, 1.0f)
      .Field("ambienceEvent", &RegisteredEnvironment::ambienceEvent)
      .Field("musicEvent", &RegisteredEnvironment::musicEvent)
      .Field("activatableStates", &RegisteredEnvironment::activatableStates);
}

}  // namespace Roadmoor
