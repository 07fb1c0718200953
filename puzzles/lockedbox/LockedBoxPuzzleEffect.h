#pragma once
// LockedBoxPuzzleEffect: in VR, lifts the locked box out of the car in front of the black
// backdrop while its effect runs. At the effect's start the chosen nodes are drawn over the
// backdrop box, which fades in over the effect's fade-in; the box is detached keeping its
// world pose. For value t it moves from its start (followed live under its old parent) to
// the target pose. At the stop the backdrop fades out; when the effect has finished the box
// goes back under its parent with its old local pose. Nothing in the flat game.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "presentation/effects/EffectModule.h"

namespace Roadmoor {

class LockedBoxPuzzleEffect : public EffectModule {
 public:
  // Set in the editor.
  std::vector<engine::Ref<engine::Node>> visibleSceneNodes;
  engine::Ref<engine::Node> puzzleTransform;
  engine::Ref<engine::Node> targetPuzzleTransform;

  engine::Ref<engine::Node> originalParentTransform;
  engine::Vector3 startLocalPosition{0.0f};
  engine::Quaternion startLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector3 startScale{1.0f};
  engine::Vector3 parentedStartScale{1.0f};
  engine::Vector3 targetPosition{0.0f};
  engine::Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector3 targetScale{1.0f};

  void OnStartEffect() override;
  void OnUpdateWithValue(float t) override;
  void OnStopEffect() override;
  void OnFinishedEffect() override;

 private:
  bool lifted_ = false;
};

}  // namespace Roadmoor
