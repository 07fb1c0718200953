#include "ride/RideTypes.h"

#include "ride/CarManager.h"

namespace Roadmoor {

void RegisterRideTypes() { engine::Reflect<Car::CarManager>("Roadmoor.Car.CarManager"); }

}  // namespace Roadmoor
