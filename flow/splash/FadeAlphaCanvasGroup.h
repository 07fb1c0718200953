#pragma once
// FadeAlphaCanvasGroup: fades its node's canvas group linearly in or out over scaled time,
// ticked by the splash scene's hub (SplashScreenUpdater); nothing advances without the hub.
// At the end the alpha is exactly 1 or 0, the matching event is raised and Finished is set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/ui/CanvasGroup.h"

namespace Roadmoor {

class FadeAlphaCanvasGroup : public engine::Component {
 public:
  void FadeIn(float fadeSeconds);
  void FadeOut(float fadeSeconds);

  bool disableOnAwake = false;
  engine::BoundEvent<> fadeInEvent;
  engine::BoundEvent<> fadeOutEvent;
  bool Finished = false;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool fadeIn = false;
  float elapsedTimeInSeconds = 0.0f;
  float fadeTimeInSeconds = 0.0f;

 protected:
  void Awake() override;
  void OnDisable() override { StopUpdating(); }

 private:
  void StartFade(bool in, float fadeSeconds);
  void OnUpdate();
  void StopUpdating();
};

}  // namespace Roadmoor
