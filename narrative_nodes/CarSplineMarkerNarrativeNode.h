#pragma once
// CarSplineMarkerNarrativeNode ("Car Spline Marker"): waits from graph start until its car's
// rear or front axle (by "Event Type") reaches the marker "Spline Marker", then fires "On
// Marker Reached" once with a fresh signal and stops listening (Resting). Other cars passing
// leave it waiting (Running). Without the car or the marker at graph start the node never
// fires. It has no "In".
// Ports: "[ Car Name ]", "Event Type" (RearSegment), "Spline Marker", "On Marker Reached".
#include <string>

#include "engine/core/Ref.h"
#include "narrative_nodes/CarNarrativeNode.h"
#include "ride/RegisteredSplineMarker.h"

namespace Roadmoor {

class CarSplineMarkerNarrativeNode : public CarNarrativeNode {
 public:
  enum class EventType { RearSegment = 0, FrontSegment = 1 };

  ~CarSplineMarkerNarrativeNode() override;

  [[nodiscard]] bool HasInputFlow() const override { return false; }
  void OnGraphBegin() override;
  // The marker's event for "Event Type"; null without the car or the marker.
  [[nodiscard]] Car::RegisteredSplineMarker::OnMarkerReachedEvent* GetEvent();
  void OnMarkerReached(Car::RegisteredCarController& eventCarController);

 protected:
  void DeclarePorts() override;

 private:
  void Unsubscribe();

  engine::graph::ValueInPort<EventType>* eventType_ = nullptr;
  engine::graph::ValueInPort<std::string>* splineMarker_ = nullptr;
  engine::graph::FlowOutPort* onMarkerReached_ = nullptr;
  engine::graph::FlowSignal onMarkerReachedFlow;
  // The marker whose event the node listens to, and that event.
  engine::Ref<Car::RegisteredSplineMarker> marker_;
  Car::RegisteredSplineMarker::OnMarkerReachedEvent* event_ = nullptr;
};

}  // namespace Roadmoor
