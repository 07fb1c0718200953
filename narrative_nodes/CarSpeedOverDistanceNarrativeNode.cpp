/*
 * Starts a speed change that ends at a marker and turns its end event into a flow. OnInputFlow
 * hands the change to the car's speed controller, subscribes to the end event and keeps the
 * incoming signal; OnSpeedChangeOverDistanceEnd later fires "On End" with that signal. subscribed_
 * records the controller being listened to, so Unsubscribe detaches from that same one on a repeat
 * entry, at the end or on destruction.
 */
#include "narrative_nodes/CarSpeedOverDistanceNarrativeNode.h"

#include <fmt/format.h>

#include "framework/logging/Dbg.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

CarSpeedOverDistanceNarrativeNode::~CarSpeedOverDistanceNarrativeNode() { Unsubscribe(); }

void CarSpeedOverDistanceNarrativeNode::DeclarePorts() {
  CarNarrativeNode::DeclarePorts();
  speedType_ = &AddValueIn<Car::SpeedValueType>("Speed Type", Car::SpeedValueType::RelativeMultiplier);
  speedValue_ = &AddValueIn<float>("Speed Value");
  splineMarker_ = &AddValueIn<std::string>("Spline Marker");
  overwriteCurve_ = &AddValueIn<bool>("Overwrite Curve");
  speedCurve_ = &AddValueIn<engine::AnimationCurve>("Speed Curve");
  onBegin_ = &AddFlowOut("On Begin");
  onEnd_ = &AddFlowOut("On End");
}

void CarSpeedOverDistanceNarrativeNode::OnInputFlow(engine::graph::FlowSignal flow) {
  const Car::SpeedValueType type = speedType_->Value();
  auto* car = CheckEnumValue(*this, "Speed Type", type, Car::SpeedValueType::RelativeMultiplier)
                  ? GetCarController()
                  : nullptr;
  auto* speed = car ? car->SpeedController() : nullptr;
  if (!speed) {
    onBegin_->Fire(flow);
    return;
  }
  const std::string marker = splineMarker_->Value();
  const engine::AnimationCurve curve =
      overwriteCurve_->Value() ? speedCurve_->Value() : engine::AnimationCurve();
  // The curve is a local, so its pointer is good only until this method returns; null asks for the
  // car's own curve.
  if (speed->BeginSpeedChangeOverDistanceToMarker(Car::SpeedValue(type, speedValue_->Value()), marker,
                                                  overwriteCurve_->Value() ? &curve : nullptr)) {
    // Dropping the old handler first keeps a single subscription when "In" fires again, so one
    // change does not fire "On End" twice.
    Unsubscribe();
    subscribed_ = speed;
    speed->OnSpeedChangeOverDistanceToMarkerEnd +=
        {this, &CarSpeedOverDistanceNarrativeNode::OnSpeedChangeOverDistanceEnd};
  } else {
    Tarnwick::Dbg::LogError(
        fmt::format("Spline marker <i>'{0}'</i> is not on the same spline as car <i>'{1}'</i>!", marker,
                    car->node().name()));
  }
  SetStatus(engine::graph::NodeStatus::Running);
  onEndFlow = flow;
  onBegin_->Fire(flow);
}

void CarSpeedOverDistanceNarrativeNode::OnSpeedChangeOverDistanceEnd() {
  SetStatus(engine::graph::NodeStatus::Resting);
  // Detached before "On End" fires, so a flow that loops back to "In" can subscribe afresh without
  // this call undoing it.
  Unsubscribe();
  onEnd_->Fire(onEndFlow);
}

void CarSpeedOverDistanceNarrativeNode::Unsubscribe() {
  if (auto* speed = subscribed_.Get())
    speed->OnSpeedChangeOverDistanceToMarkerEnd -=
        {this, &CarSpeedOverDistanceNarrativeNode::OnSpeedChangeOverDistanceEnd};
  subscribed_ = nullptr;
}

}  // namespace Roadmoor
