/*
 * Gives the car nodes their shared ports and their lookups of cars and markers by name.
 */
#include "narrative_nodes/CarNarrativeNode.h"

#include "flow/GameManager.h"
#include "ride/CarManager.h"
#include "ride/RegisteredCarController.h"
#include "ride/RegisteredSplineMarker.h"

namespace Roadmoor {

void CarNarrativeNode::DeclarePorts() {
  carName_ = &AddValueIn<std::string>("[ Car Name ]");
  // The lambda calls the virtual OnInputFlow, so a derived node overrides that method and needs no
  // "In" of its own.
  if (HasInputFlow()) AddFlowIn("In", [this](engine::graph::FlowSignal flow) { OnInputFlow(flow); });
}

Car::RegisteredCarController* CarNarrativeNode::GetCarController(std::string_view carName) const {
  // An explicit name wins over the port; carName_ is null until DeclarePorts has run, and until
  // then an empty name goes to the manager as it is.
  const std::string name = carName.empty() && carName_ ? carName_->Value() : std::string(carName);
  auto* cars = Car::CarManager::Instance();
  return cars ? cars->GetCar(name, true) : nullptr;
}

Car::RegisteredSplineMarker* CarNarrativeNode::GetSplineMarker(std::string_view splineMarker) {
  if (splineMarker.empty()) return nullptr;
  return GameManager::FindAsset<Car::RegisteredSplineMarker>(splineMarker).Get();
}

}  // namespace Roadmoor
