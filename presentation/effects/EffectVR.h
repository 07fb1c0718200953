#pragma once
// EffectVR: the VR form of an effect, next to an EffectControlRelay. Enabled in VR it hangs
// on the relay: a start shows the canvas of the rig's UI camera with its grain image at
// alpha 0 and plays anim; each value drives the node's parameter animator, then the clip's
// normalised time and the grain's alpha (at most 0.09); a stop plays anim again, the finish
// hides the canvas and stops anim. Disabled in VR it removes every code listener of the
// relay's start, stop, finish and value events. Enabled flat, it switches the relay off and
// deactivates its own node. Missing pieces (relay, rig, canvas, image, anim) skip their part.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "presentation/effects/EffectControlRelay.h"

namespace Roadmoor {

class EffectVR : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::Animation> anim;
  engine::AnimationClipPtr animationClip;

  // Run time.
  engine::Ref<engine::Image> grainEffectImage;
  engine::Color grainEffectColor{1, 1, 1, 1};
  std::string animationName;

  void StartEffectVR();
  void StopEffectVR();
  void FinishEffectVR();
  void Evaluate(float value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void InitializeDrunkCanvas();
  void FadeGrainImage(float value);
  engine::Ref<EffectControlRelay> relay_;
};

}  // namespace Roadmoor
