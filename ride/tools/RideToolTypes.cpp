/*
 * Hands each tool type to the reflection layer under a fixed string, so renaming a C++ class does
 * not change its registered name. CarInWorldCenter_Setup is registered without the Roadmoor prefix
 * that the other names carry. ListMode goes in just ahead of ResetCars, whose Describe uses it.
 */
#include "ride/tools/RideToolTypes.h"

#include "engine/data/Reflection.h"
#include "ride/tools/CarInWorldCenter_Setup.h"
#include "ride/tools/CarTestScript.h"
#include "ride/tools/ChangeByDistance.h"
#include "ride/tools/ResetCars.h"
#include "ride/tools/RideProfiler.h"
#include "ride/tools/RoadTeleporter.h"

namespace Roadmoor {

void RegisterRideToolTypes() {
  engine::Reflect<CarInWorldCenter_Setup>("CarInWorldCenter_Setup");
  engine::RegisterEnum<ResetCars::ListMode>(
      "Roadmoor.ResetCars.ListMode",
      {{"manual", ResetCars::ListMode::manual}, {"getFromChildren", ResetCars::ListMode::getFromChildren}});
  engine::Reflect<ResetCars>("Roadmoor.ResetCars");
  engine::Reflect<RoadTeleporter>("Roadmoor.RoadTeleporter");
  engine::Reflect<ChangeByDistance>("Roadmoor.ChangeByDistance");
  engine::Reflect<Car::CarTestScript>("Roadmoor.Car.CarTestScript");
  engine::Reflect<RideProfiler>("Roadmoor.RideProfiler");
}

}  // namespace Roadmoor
