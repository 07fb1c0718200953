#pragma once
// SplashScreenAnimationConfig (asset menu "RoadmoorGame/SplashScreenAnimationConfig"): how a
// splash picture fades in, how long it stays and how it fades out.
#include <memory>

#include "engine/data/ConfigAsset.h"
#include "presentation/motion/AnimationCurveAsset.h"

namespace Roadmoor {

class SplashScreenAnimationConfig : public engine::ConfigAsset {
 public:
  float fadeInTime = 1.0f;
  float fullyShownTime = 2.0f;
  float fadeOutTime = 1.0f;
  std::shared_ptr<AnimationCurveAsset> fadeIn;
  std::shared_ptr<AnimationCurveAsset> fadeOut;
};

}  // namespace Roadmoor
