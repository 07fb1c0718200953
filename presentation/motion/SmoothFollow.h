#pragma once
// SmoothFollow: follows followObject's position by critically damped smoothing over
// smoothTime (the speed kept in currentVelocity), its forward axis pointing from
// followObject to itself. Enabled while the service locator and the general hub exist, it
// jumps onto followObject and steps on that hub's update list; disabled, it leaves the hub
// it joined. Without followObject a step changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class UpdateManager;

class SmoothFollow : public engine::Component {
 public:
  engine::Ref<engine::Node> followObject;
  float smoothTime = 1.0f;

  // Run time.
  engine::Vector3 currentVelocity{0.0f};
  engine::Ref<UpdateManager> updateManager;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();
};

}  // namespace Roadmoor
