#pragma once
// SplashScreenSequenceConfig: the screens the older splash player shows on one platform, and
// whether the last one stays up instead of fading out.
#include <vector>

#include "engine/core/Ref.h"
#include "flow/splash/FadeAlphaCanvasGroup.h"

namespace Roadmoor {

struct SplashScreenSequenceConfig {
  std::vector<engine::Ref<FadeAlphaCanvasGroup>> canvasGroups;
  bool noFinalFadeOut = false;
};

}  // namespace Roadmoor
