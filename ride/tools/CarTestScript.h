#pragma once
// CarTestScript: a development component that exercises the car in its first frame, on the
// car's own routine: with _testBranching it hands the car the decisions "sub1", "main1",
// "sub2" to pop at the junctions; with _testSpeedChanges it runs a fixed sequence of speed
// changes over real time, ending with a stop at the marker "main1"; with _testJumping it
// jumps to _jumpTarget1 and then to _jumpTarget2.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "ride/RegisteredCarController.h"
#include "ride/RegisteredSplineMarker.h"

namespace Roadmoor::Car {

class CarTestScript : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CarTestScript>& t);

  engine::Ref<RegisteredCarController> _carController;
  engine::Ref<RegisteredSplineMarker> _jumpTarget1;
  engine::Ref<RegisteredSplineMarker> _jumpTarget2;
  bool _testSpeedChanges = false;
  bool _testBranching = false;
  bool _testJumping = false;

 protected:
  void Start() override;
};

}  // namespace Roadmoor::Car
