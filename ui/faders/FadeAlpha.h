#pragma once
// FadeAlpha: fades the canvas group of its node in and out, either linearly over the time of
// the frames (ending with the remembered interactable flag, and deactivating the node after a
// fade-out) or along animationCurve (ending at alpha 1 or 0 with the node still active).
// With hookActivationChange, activating the node fades it in and deactivating it from outside
// brings it back for the next delayed-call pass to fade it out.
// A fade that cannot run because a parent is inactive ends at once, as a fade of 0 seconds.
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::UI {

class FadeAlpha : public engine::Component {
 public:
  // Run when a fade has finished; curve fades never run one.
  using OnPostFadeFunc = std::function<void()>;

  void FadeIn(OnPostFadeFunc postEvent);
  // fadeSeconds 0 or less shows the node at full alpha at once.
  void FadeIn(OnPostFadeFunc postEvent, float fadeSeconds, bool animateFromCurve);
  void FadeOut(OnPostFadeFunc postEvent);
  // fadeSeconds 0 or less hides the node with alpha 0 at once.
  void FadeOut(OnPostFadeFunc postEvent, float fadeSeconds, bool animateFromCurve);
  // Activates the node again without the hooks noticing, then fades it out.
  void FadeOutDeferred();

  float defaultFadeSeconds = 1.0f;
  bool hookActivationChange = false;
  bool disableInteraction = true;
  engine::AnimationCurve animationCurve;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // the one on the node when not set
  bool supressAuto = false;
  engine::RoutineHandle fadeInRoutine, fadeOutRoutine;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Fade(bool fadingIn, OnPostFadeFunc postEvent, float fadeSeconds, bool animateFromCurve);
  // Logs and answers false when a fade cannot be made.
  bool CanFade(bool animateFromCurve);
  void SetActiveQuietly(bool active);
  void Stop(engine::RoutineHandle& routine);
  // A fade takes the group's interactable flag and gives it back when it ends or is stopped,
  // so a fade reversed half-way never leaves the group dead.
  void HoldInteraction();
  void ReleaseInteraction();

  bool holdingInteraction_ = false;
  bool interactableBeforeFade_ = true;
};

}  // namespace Tarnwick::UI
