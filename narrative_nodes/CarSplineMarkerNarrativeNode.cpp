/*
 * Listens for one car reaching a marker. OnGraphBegin gets the marker's rear or front event from
 * GetEvent and subscribes; OnMarkerReached filters by car, then detaches and fires. event_ points
 * into the marker that marker_ refers to, so the two belong together and Unsubscribe clears both.
 */
#include "narrative_nodes/CarSplineMarkerNarrativeNode.h"

#include "narrative_nodes/NodeValueCheck.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

CarSplineMarkerNarrativeNode::~CarSplineMarkerNarrativeNode() { Unsubscribe(); }

void CarSplineMarkerNarrativeNode::DeclarePorts() {
  CarNarrativeNode::DeclarePorts();
  eventType_ = &AddValueIn<EventType>("Event Type", EventType::RearSegment);
  splineMarker_ = &AddValueIn<std::string>("Spline Marker");
  onMarkerReached_ = &AddFlowOut("On Marker Reached");
}

Car::RegisteredSplineMarker::OnMarkerReachedEvent* CarSplineMarkerNarrativeNode::GetEvent() {
  const EventType type = eventType_->Value();
  if (!CheckEnumValue(*this, "Event Type", type, EventType::FrontSegment) || !GetCarController())
    return nullptr;
  auto* marker = GetSplineMarker(splineMarker_->Value());
  if (!marker) return nullptr;
  marker->TryInit();
  marker_ = marker;
  return type == EventType::RearSegment ? &marker->OnRearMarkerReached : &marker->OnFrontMarkerReached;
}

void CarSplineMarkerNarrativeNode::OnGraphBegin() {
  // Has to precede GetEvent, which overwrites marker_ while event_ would still point at the old
  // marker's event.
  Unsubscribe();
  event_ = GetEvent();
  if (!event_) return;
  SetStatus(engine::graph::NodeStatus::Running);
  *event_ += {this, &CarSplineMarkerNarrativeNode::OnMarkerReached};
  onMarkerReachedFlow = engine::graph::FlowSignal{};
}

void CarSplineMarkerNarrativeNode::OnMarkerReached(Car::RegisteredCarController& eventCarController) {
  if (GetCarController() != &eventCarController) return;
  SetStatus(engine::graph::NodeStatus::Resting);
  Unsubscribe();
  onMarkerReached_->Fire(onMarkerReachedFlow);
}

void CarSplineMarkerNarrativeNode::Unsubscribe() {
  // event_ is a raw pointer into the marker, so it is followed only while the Ref shows that the
  // marker still exists.
  if (event_ && marker_) *event_ -= {this, &CarSplineMarkerNarrativeNode::OnMarkerReached};
  event_ = nullptr;
  marker_ = nullptr;
}

}  // namespace Roadmoor
