#pragma once
// RegisteredCarController: one car, the master of its four sub-controllers (spline, speed,
// model, sound), kept in the scene-object registry under its node's name.
//   Awake (creation)  looks the audio service up; lists the sub-controllers in that order
//                     (a missing one stays in the list as null and is skipped wherever the
//                     list is walked); initialises them when _autoInit is set; registers
//                     when a ride root exists
//   OnEnable          steps on the general hub's update (UpdateManager.onUpdate), which
//                     runs on while the game is paused
//   OnDisable         stops stepping; de-initialises when _autoInit is set. It is never
//                     initialised again: a car enabled again stays de-initialised
//   OnDestroy         deregisters
// A step (when _autoUpdate is set) reads the frame time once and steps the sub-controllers
// in list order: the spline moves the axles with last frame's speed, the speed controller
// writes this frame's, the body follows the axles, the sound follows the speed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "presentation/audio/SoundService.h"
#include "ride/CarConfig.h"
#include "ride/CarModelController.h"
#include "ride/CarSoundController.h"
#include "ride/CarSpeedController.h"
#include "ride/CarSplineController.h"
#include "ride/MasterController.h"

namespace Roadmoor::Car {

class RegisteredCarController : public MasterController<CarConfig> {
 public:
  using CarSubController = SubController<CarConfig, RegisteredCarController>;

  void InitControllers();
  void DeinitControllers();
  void UpdateControllers();

  [[nodiscard]] CarSplineController* SplineController() const { return _carSplineController.Get(); }
  [[nodiscard]] CarSpeedController* SpeedController() const { return _carSpeedController.Get(); }
  [[nodiscard]] CarModelController* ModelController() const { return _carModelController.Get(); }
  [[nodiscard]] CarSoundController* SoundController() const { return _carSoundController.Get(); }
  // Null when the audio service was missing as the car was created.
  [[nodiscard]] Roadmoor::SoundService* SoundService() const { return soundService_.Get(); }

  // Spline, speed, model, sound.
  std::vector<engine::Ref<CarSubController>> subControllers;

  static void Describe(engine::TypeBuilder<RegisteredCarController>& t);

  // Set in the editor.
  engine::Ref<CarSplineController> _carSplineController;
  engine::Ref<CarSpeedController> _carSpeedController;
  engine::Ref<CarModelController> _carModelController;
  engine::Ref<CarSoundController> _carSoundController;
  bool _autoInit = false;
  bool _autoUpdate = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Step();

  engine::Ref<Roadmoor::SoundService> soundService_;
};

}  // namespace Roadmoor::Car
