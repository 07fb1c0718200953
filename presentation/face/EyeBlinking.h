#pragma once
// EyeBlinking: the eyelids blink at random intervals on the face mesh's two lid shapes:
// closing over blinkingDuration, opening over as long again, then a pause drawn from
// [blinkingPauseMin, blinkingPauseMax]. Runs on the general hub's late-update list while
// enabled; a blink cut off by disabling goes on where it was when enabled again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Roadmoor {

class EyeBlinking : public engine::Component {
 public:
  enum class BlinkingStatus { None = 0, Closing = 1, Opening = 2 };

  static void Describe(engine::TypeBuilder<EyeBlinking>& t);

  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRendererBlendShapes;
  int blendShapeEyeBlinkLeftIdx = 8;
  int blendShapeEyeBlinkRightIdx = 9;
  float blinkingDuration = 0.1f;
  float blinkingPauseMin = 4.0f;
  float blinkingPauseMax = 6.0f;
  BlinkingStatus blinkingStatus = BlinkingStatus::None;
  float timerBlinking = 0.0f;
  float timerPause = 0.0f;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAfterUpdate();

  bool started_ = false;
  bool shapesValid_ = false;
};

}  // namespace Roadmoor
