#pragma once
// LivePostProcessingChanger: starts or stops the camera effect effectName by where the rig
// looks, against two piecewise-linear bands of (pitch, yaw) points in degrees: the view is
// inside when the top band's pitch < the view's pitch < the bottom band's. Each band uses the
// segment whose start yaw lies below the view's by the least (under 100°), else segment 0 from
// (0, 0). Every evaluation starts or stops, so a start re-arms the effect's fade in.
// A list of fewer than two points is one warning at creation, a point that is not finite one
// error naming the node; OnUpdate then does nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class LivePostProcessingChanger : public engine::Component {
 public:
  enum class mode { activateWithin = 0, activateOutside = 1 };

  // Its local rotation gives the view.
  engine::Ref<engine::Node> myRig;
  std::vector<engine::Vector2> bottomPointList;
  std::vector<engine::Vector2> topPointList;
  mode myMode = mode::activateWithin;
  std::string effectName = "DoF";
  // Per segment: pitch change per degree of yaw; 0 for a segment whose points share a yaw.
  std::vector<float> bottomSlopes;
  std::vector<float> topSlopes;

  // Needs the game manager and myRig; nobody in the game calls it, the scene wires it.
  void OnUpdate();

  static void Describe(engine::TypeBuilder<LivePostProcessingChanger>& t);

 protected:
  void Awake() override;

 private:
  bool usable_ = false;
};

}  // namespace Roadmoor
