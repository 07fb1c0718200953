/*
 * OnTeleport walks from the car manager to the car's body node and turns every absent link into
 * null, so a single check ends the call before the target is touched.
 */
#include "ride/tools/RoadTeleporter.h"

#include "ride/CarManager.h"
#include "ride/RegisteredCarController.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

void RoadTeleporter::OnTeleport() {
  Tarnwick::Dbg::LogError("RoadTeleporter '" + node().name() + "' OnTeleport() called!", this);
  engine::Node& target = teleportTarget ? *teleportTarget : node();
  const Car::CarManager* cars = Car::CarManager::IsInstantiated() ? Car::CarManager::Instance() : nullptr;
  const Car::RegisteredCarController* car = cars ? cars->GetCar() : nullptr;
  const Car::CarModelController* model = car ? car->ModelController() : nullptr;
  const engine::Node* body = model ? model->_carModel.Get() : nullptr;
  if (!body) return;
  const engine::Vector3 euler = body->eulerAngles();
  target.SetPosition(body->position());
  // A body at Euler angles (10, 90, 0) gives the target (-10, 270, 0).
  target.SetRotation(engine::QuaternionEuler({-euler.x, euler.y + 180.0f, euler.z}));
}

}  // namespace Roadmoor
