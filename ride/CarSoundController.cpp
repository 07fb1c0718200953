/*
 * Watches the car's current speed and starts or stops an engine sound event when it crosses the
 * configured threshold. Initialisation fetches the audio service, and the update decides from the
 * speed and a playing flag. Starting and stopping set that flag themselves, so calling them
 * directly keeps the update in step.
 */
#include "ride/CarSoundController.h"

#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

void CarSoundController::InitSubController() {
  using Tarnwick::Services::ServiceLocator;
  _soundService =
      ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<SoundService>() : nullptr;
  if (!_soundService) {
    const Car::RegisteredCarController* car = MasterController();
    engine::Log::Error("[CAR] Car <i>'" + (car ? car->node().name() : node().name()) +
                           "'</i> finds no audio service; its engine stays silent",
                       this);
  }
}

void CarSoundController::UpdateSubController(float /*deltaTime*/) {
  const Car::RegisteredCarController* car = MasterController();
  const Car::CarSpeedController* speedController = car ? car->SpeedController() : nullptr;
  const Car::CarConfig* config = Config();
  if (!speedController || !config) return;
  const float speed = speedController->CurrentSpeed();
  // Testing the flag first means the sound calls are made on a crossing and not in each step.
  if (!_isEnginePlaying && speed > config->carEngineSpeedThreshold)
    StartEngineSound();
  else if (_isEnginePlaying && speed < config->carEngineSpeedThreshold)
    StopEngineSound();
}

engine::audio::SoundEventEmitter* CarSoundController::EngineEmitter() const {
  const Car::CarConfig* config = Config();
  SoundService* service = _soundService.Get();
  // A result other than null proves that both service and config exist, which is why
  // StartEngineSound reads Config() without a check of its own.
  return service && config ? service->Emitters().GetEmitter(config->carEngineEmitterName, true) : nullptr;
}

void CarSoundController::StartEngineSound() {
  if (engine::audio::SoundEventEmitter* emitter = EngineEmitter())
    SoundEventEmitterExtensions::PlayEvent(emitter, Config()->carEngineSoundEvent);
  // Set even when no emitter was found; otherwise each update above the threshold would repeat the
  // lookup.
  _isEnginePlaying = true;
}

void CarSoundController::StopEngineSound() {
  if (engine::audio::SoundEventEmitter* emitter = EngineEmitter())
    SoundEventEmitterExtensions::StopEvent(emitter);
  _isEnginePlaying = false;
}

}  // namespace Roadmoor
