#pragma once
// CarSoundController: the car's engine-sound sub-controller, stepped last. The engine starts
// once the current speed rises above carEngineSpeedThreshold and stops once it falls below;
// at exactly the threshold it keeps its state. Starting and stopping look the emitter named
// carEngineEmitterName up through the audio service (its own emitters first, then the
// ride's registered ones); without one the engine stays silent but counts as playing. No
// audio service: one error at initialisation naming the car, and no sound calls.
#include "engine/core/Ref.h"
#include "presentation/audio/SoundService.h"
#include "ride/CarConfig.h"
#include "ride/SubController.h"

namespace Roadmoor {

namespace Car {
class RegisteredCarController;
}

class CarSoundController : public Car::SubController<Car::CarConfig, Car::RegisteredCarController> {
 public:
  void InitSubController() override;
  void UpdateSubController(float deltaTime) override;
  void StartEngineSound();
  void StopEngineSound();

  [[nodiscard]] bool IsEnginePlaying() const { return _isEnginePlaying; }

 private:
  [[nodiscard]] engine::audio::SoundEventEmitter* EngineEmitter() const;

  engine::Ref<SoundService> _soundService;
  bool _isEnginePlaying = false;
};

}  // namespace Roadmoor
