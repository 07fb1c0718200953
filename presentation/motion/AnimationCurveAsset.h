#pragma once
// AnimationCurveAsset: one keyframed curve kept as a shared configuration asset (asset menu
// "RoadmoorGame/AnimationCurveAsset"), evaluated over 0 to 1 by those that name it (the
// splash screen's fades).
#include "engine/anim/AnimationCurve.h"
#include "engine/data/ConfigAsset.h"

namespace Roadmoor {

class AnimationCurveAsset : public engine::ConfigAsset {
 public:
  engine::AnimationCurve curve;
};

}  // namespace Roadmoor
