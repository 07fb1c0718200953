/*
 * Gathers the car's parts into one list in Awake, then runs initialising, stepping and
 * de-initialising over that list, front to back. The two editor flags gate only the calls made
 * from the engine's callbacks and the update hub; the public methods ignore them, so other code
 * can drive the car by hand when they are off.
 */
#include "ride/RegisteredCarController.h"

#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor::Car {

// With _autoInit set, Awake already makes this call; calling it by hand as well would run every
// Init a second time.
void RegisteredCarController::InitControllers() {
  for (const auto& sub : subControllers)
    if (CarSubController* controller = sub.Get()) controller->Init(this);
}

void RegisteredCarController::DeinitControllers() {
  for (const auto& sub : subControllers)
    if (CarSubController* controller = sub.Get()) controller->Deinit();
}

void RegisteredCarController::UpdateControllers() {
  const float deltaTime = engine::Time::deltaTime();
  for (const auto& sub : subControllers)
    if (CarSubController* controller = sub.Get()) controller->UpdateSubController(deltaTime);
}

void RegisteredCarController::Awake() {
  using Tarnwick::Services::ServiceLocator;
  // Looked up before InitControllers, so that a sub-controller can already ask the car for
  // SoundService() in its Init.
  soundService_ = ServiceLocator::IsInstantiated()
                      ? ServiceLocator::Instance()->GetService<Roadmoor::SoundService>()
                      : nullptr;
  // Must be filled before InitControllers, which would otherwise walk an empty list and initialise
  // nothing.
  subControllers = {_carSplineController, _carSpeedController, _carModelController, _carSoundController};
  if (_autoInit) InitControllers();
  if (GameManager::IsInstantiated()) GameManager::RegisterAsset<RegisteredCarController>(*this);
}

void RegisteredCarController::OnEnable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Add(UpdateAction(this, &RegisteredCarController::Step));
}

void RegisteredCarController::OnDisable() {
  // The action is built anew instead of being stored, so removal relies on the same object and
  // method as in OnEnable.
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove(UpdateAction(this, &RegisteredCarController::Step));
  if (_autoInit) DeinitControllers();
}

void RegisteredCarController::OnDestroy() {
  if (GameManager::IsInstantiated()) GameManager::DeregisterAsset<RegisteredCarController>(*this);
}

void RegisteredCarController::Step() {
  // Read on each step, so switching the flag at run time takes effect at the next update without
  // subscribing again.
  if (_autoUpdate) UpdateControllers();
}

void RegisteredCarController::Describe(engine::TypeBuilder<RegisteredCarController>& t) {
  using Master = MasterController<CarConfig>;
  // _config belongs to the base class, so its member pointer has the base's type; the cast turns
  // it into a pointer to a member of this class, like the fields below.
  t.Field("_config", static_cast<std::shared_ptr<CarConfig> RegisteredCarController::*>(&Master::_config))
      .Field("_carSplineController", &RegisteredCarController::_carSplineController)
      .Field("_carSpeedController", &RegisteredCarController::_carSpeedController)
      .Field("_carModelController", &RegisteredCarController::_carModelController)
      .Field("_carSoundController", &RegisteredCarController::_carSoundController)
      .Field("_autoInit", &RegisteredCarController::_autoInit, false)
      .Field("_autoUpdate", &RegisteredCarController::_autoUpdate, false);
}

}  // namespace Roadmoor::Car
