#pragma once
// TrackedHand: the headset runtime's hand-tracking component for one hand. pointerPose is the
// node the runtime places where the hand points from (scene data here: nothing is tracked).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::xr {

class TrackedHand : public Component {
 public:
  enum class Handedness { Left, Right };

  Handedness handedness = Handedness::Left;
  Ref<Node> pointerPose;
};

}  // namespace engine::xr
