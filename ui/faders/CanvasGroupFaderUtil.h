#pragma once
// CanvasGroupFaderUtil: a canvas-group fade driven by its owner's update rather than by a
// routine. Fading in raises the alpha by deltaTime / (fadeSeconds + 0.001) per call until it
// reaches 1, then runs the stored callback once; fading out mirrors this towards 0.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Roadmoor {

class CanvasGroupFaderUtil {
 public:
  CanvasGroupFaderUtil(engine::CanvasGroup* group, float fadeSeconds) : group(group), fadeSeconds(fadeSeconds) {}

  // Stores the callback and fades in, cancelling a fade-out.
  void FadeIn(std::function<void()> onFadeInDoneCallback);
  // Stores the callback and fades out, cancelling a fade-in.
  void FadeOut(std::function<void()> onFadeOutDoneCallback);
  void ForceSetAlpha(float alpha);
  void OnUpdate(float deltaTime);

  engine::Ref<engine::CanvasGroup> group;
  float fadeSeconds;
  bool fadeIn = false;
  bool fadeOut = false;
  std::function<void()> onFadeInDone, onFadeOutDone;
};

}  // namespace Roadmoor
