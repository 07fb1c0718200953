#pragma once
// CarSpeedOverDistanceNarrativeNode ("Car Speed (Marker)"): changes the car's speed up to the
// marker "Spline Marker" ahead on its road, shaped by "Speed Curve" when "Overwrite Curve" is
// set (else the car's own curve). The node is Running from "In", fires "On Begin" at once
// and "On End", with the signal of "In", when the change ends (Resting). A marker that is
// not ahead on the car's spline logs one error: "On Begin" still fires, "On End" never does.
// A missing car only fires "On Begin".
// Ports: "[ Car Name ]", "In", "Speed Type" (RelativeMultiplier), "Speed Value",
// "Spline Marker", "Overwrite Curve", "Speed Curve", "On Begin", "On End".
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "narrative_nodes/CarNarrativeNode.h"
#include "ride/SpeedValue.h"

namespace Roadmoor::Car {
class CarSpeedController;
}

namespace Roadmoor {

class CarSpeedOverDistanceNarrativeNode : public CarNarrativeNode {
 public:
  ~CarSpeedOverDistanceNarrativeNode() override;

  void OnInputFlow(engine::graph::FlowSignal flow) override;
  void OnSpeedChangeOverDistanceEnd();

 protected:
  void DeclarePorts() override;

 private:
  void Unsubscribe();

  engine::graph::ValueInPort<Car::SpeedValueType>* speedType_ = nullptr;
  engine::graph::ValueInPort<float>* speedValue_ = nullptr;
  engine::graph::ValueInPort<std::string>* splineMarker_ = nullptr;
  engine::graph::ValueInPort<bool>* overwriteCurve_ = nullptr;
  engine::graph::ValueInPort<engine::AnimationCurve>* speedCurve_ = nullptr;
  engine::graph::FlowOutPort* onBegin_ = nullptr;
  engine::graph::FlowOutPort* onEnd_ = nullptr;
  engine::graph::FlowSignal onEndFlow;
  engine::Ref<Car::CarSpeedController> subscribed_;  // whose end event the node listens to
};

}  // namespace Roadmoor
