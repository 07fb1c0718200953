/*
 * Starts a timed speed change and turns its end into a flow, with subscribed_ and onEndFlow
 * carrying the state from OnInputFlow to the end handler. The new change begins before the old
 * subscription is dropped, and the new subscription is in place before "On Begin" fires. The
 * target speed reaches the blackboard last.
 */
#include "narrative_nodes/CarSpeedOverTimeNarrativeNode.h"

#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

CarSpeedOverTimeNarrativeNode::~CarSpeedOverTimeNarrativeNode() { Unsubscribe(); }

void CarSpeedOverTimeNarrativeNode::DeclarePorts() {
  CarNarrativeNode::DeclarePorts();
  speedType_ = &AddValueIn<Car::SpeedValueType>("Speed Type", Car::SpeedValueType::AbsoluteMultiplier);
  speedValue_ = &AddValueIn<float>("Speed Value");
  duration_ = &AddValueIn<float>("Duration");
  onBegin_ = &AddFlowOut("On Begin");
  onEnd_ = &AddFlowOut("On End");
}

void CarSpeedOverTimeNarrativeNode::OnInputFlow(engine::graph::FlowSignal flow) {
  const Car::SpeedValueType type = speedType_->Value();
  const float duration = duration_->Value();
  auto* car = CheckEnumValue(*this, "Speed Type", type, Car::SpeedValueType::RelativeMultiplier) &&
                      CheckFiniteValue(*this, "Duration", duration)
                  ? GetCarController()
                  : nullptr;
  // Held as a Ref because "On Begin" runs other nodes, after which the controller may be gone; the
  // test before the blackboard write relies on it.
  const engine::Ref<Car::CarSpeedController> speed = car ? car->SpeedController() : nullptr;
  if (!speed) {
    onBegin_->Fire(flow);
    return;
  }
  // If this node's own earlier change is still running, ending it here calls the handler while
  // onEndFlow still holds the earlier signal, so that "On End" goes out with the signal it belongs
  // to.
  speed->BeginSpeedChangeOverTime(Car::SpeedValue(type, speedValue_->Value()), duration);
  Unsubscribe();
  subscribed_ = speed;
  speed->OnSpeedChangeOverTimeEnd += {this, &CarSpeedOverTimeNarrativeNode::OnSpeedChangeOverTimeEnd};
  SetStatus(engine::graph::NodeStatus::Running);
  onEndFlow = flow;
  onBegin_->Fire(flow);
  auto* hub = RideRoot::NarrativeHub();
  if (hub && speed) hub->SetBlackBoardValue<float>("CarSpeed", speed->ToSpeed());
}

void CarSpeedOverTimeNarrativeNode::OnSpeedChangeOverTimeEnd() {
  SetStatus(engine::graph::NodeStatus::Resting);
  if (!GetCarController()) return;
  Unsubscribe();
  onEnd_->Fire(onEndFlow);
}

void CarSpeedOverTimeNarrativeNode::Unsubscribe() {
  if (auto* speed = subscribed_.Get())
    speed->OnSpeedChangeOverTimeEnd -= {this, &CarSpeedOverTimeNarrativeNode::OnSpeedChangeOverTimeEnd};
  subscribed_ = nullptr;
}

}  // namespace Roadmoor
