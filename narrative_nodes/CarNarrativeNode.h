#pragma once
// CarNarrativeNode: the base of the car nodes. Ports: the value input "[ Car Name ]" (empty:
// the player's car), then the flow input "In" where HasInputFlow, handed to OnInputFlow.
// Car nodes declare these first, then their own ports.
//   GetCarController  the named car (empty: the value of "[ Car Name ]"), through the car
//                     manager: an empty name is the player's car, a missing car is null and
//                     the manager logs "Car controller with name '…' not found!"
//   GetSplineMarker   the first marker registered under the name; null for an empty name
// Both look up at each call, never keeping what they found.
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor::Car {
class RegisteredCarController;
class RegisteredSplineMarker;
}  // namespace Roadmoor::Car

namespace Roadmoor {

class CarNarrativeNode : public GameGraphNode {
 public:
  [[nodiscard]] virtual bool HasInputFlow() const { return true; }
  // Shown in the node's editor comment only.
  [[nodiscard]] virtual std::vector<std::string> GetCommentStrings() const { return {}; }
  virtual void OnInputFlow(engine::graph::FlowSignal /*flow*/) {}

  [[nodiscard]] Car::RegisteredCarController* GetCarController(std::string_view carName = {}) const;
  [[nodiscard]] static Car::RegisteredSplineMarker* GetSplineMarker(std::string_view splineMarker);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::string>* carName_ = nullptr;
};

}  // namespace Roadmoor
