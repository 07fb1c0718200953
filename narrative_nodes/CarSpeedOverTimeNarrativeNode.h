#pragma once
// CarSpeedOverTimeNarrativeNode ("Car Speed (Time)"): changes the car's speed linearly over
// "Duration" seconds. The car first ends its running change (whose node thus fires "On End"
// before this one fires "On Begin"). The node is Running from "In", fires "On Begin" at once
// and, once everything downstream of it has run, writes the resolved target into the ride
// variable "CarSpeed" that the checkpoint restore reads; "On End" fires with the signal of
// "In" when the change ends (Resting), unless the car is gone by then. A missing car only
// fires "On Begin".
// Ports: "[ Car Name ]", "In", "Speed Type" (AbsoluteMultiplier), "Speed Value", "Duration",
// "On Begin", "On End".
#include "engine/core/Ref.h"
#include "narrative_nodes/CarNarrativeNode.h"
#include "ride/SpeedValue.h"

namespace Roadmoor::Car {
class CarSpeedController;
}

namespace Roadmoor {

class CarSpeedOverTimeNarrativeNode : public CarNarrativeNode {
 public:
  ~CarSpeedOverTimeNarrativeNode() override;

  void OnInputFlow(engine::graph::FlowSignal flow) override;
  void OnSpeedChangeOverTimeEnd();

 protected:
  void DeclarePorts() override;

 private:
  void Unsubscribe();

  engine::graph::ValueInPort<Car::SpeedValueType>* speedType_ = nullptr;
  engine::graph::ValueInPort<float>* speedValue_ = nullptr;
  engine::graph::ValueInPort<float>* duration_ = nullptr;
  engine::graph::FlowOutPort* onBegin_ = nullptr;
  engine::graph::FlowOutPort* onEnd_ = nullptr;
  engine::graph::FlowSignal onEndFlow;
  engine::Ref<Car::CarSpeedController> subscribed_;  // whose end event the node listens to
};

}  // namespace Roadmoor
