/*
 * Looks cars up by name and passes pause and resume on to their spline controllers. Lookup and
 * pause both ask the game manager afresh, so cars that come or go between calls need no
 * bookkeeping here.
 */
#include "ride/CarManager.h"

#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor::Car {

namespace {

void SetEveryPlayState(CarSplinePlayState state) {
  const auto cars = GameManager::GetEnumerableAssets<RegisteredCarController>();
  for (const auto& car : *cars)
    if (car)
      if (CarSplineController* spline = car->SplineController()) spline->SetCurrentPlayState(state);
}

}  // namespace

RegisteredCarController* CarManager::GetCar(std::string_view carName, bool logError) const {
  // A view, not a copy: for an empty argument it points into _playerCarName, which must stay
  // unchanged until the error text is built.
  const std::string_view name = carName.empty() ? std::string_view(_playerCarName) : carName;
  RegisteredCarController* car = GameManager::FindAsset<RegisteredCarController>(name).Get();
  if (!car && logError)
    Tarnwick::Dbg::LogError("Car controller with name '" + std::string(name) + "' not found!");
  return car;
}

void CarManager::OnPause() { SetEveryPlayState(CarSplinePlayState::Paused); }

void CarManager::OnResume() { SetEveryPlayState(CarSplinePlayState::Playing); }

}  // namespace Roadmoor::Car
