#pragma once
// EyeContact: the eyes seek and hold contact with a target (normally the player's head) for
// a while, then look away, on the face mesh's four look shapes. Runs on the general hub's
// late-update list while enabled, after the animation, so its shapes win in that frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Roadmoor {

class EyeContact : public engine::Component {
 public:
  void StartEyeContact();
  void StopEyeContact();
  // Replaces any other target.
  void AddTargetLookAt(engine::Node* transTarget);
  // Empties the target, whatever was passed.
  void RemoveTargetLookAt(engine::Node* transTarget);
  // The settings were edited: the gains are worked out again.
  void OnValidate();

  static void Describe(engine::TypeBuilder<EyeContact>& t);

  engine::Ref<engine::Node> targetLookAt;
  engine::Ref<engine::Node> eyeLeft;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRendererBlendShapes;
  int blendShapeEyeLookLeftIdx = 51;
  int blendShapeEyeLookRightIdx = 52;
  int blendShapeEyeLookUpIdx = 53;
  int blendShapeEyeLookDownIdx = 54;
  engine::Vector2 eyeLookThresholdStart{0.4f, 0.4f};
  engine::Vector2 eyeLookThresholdStop{0.5f, 0.5f};
  float eyeContactDurationMin = 0.5f;
  float eyeContactDurationMax = 3.0f;
  float eyeContactPauseMin = 1.0f;
  float blendWeightFactorX = 1.2f;
  float blendWeightFactorY = 1.2f;
  float blendWeightOffsetX = 0.0f;
  float blendWeightOffsetY = 0.0f;
  bool eyeContact = false;
  float timerEyeContact = 0.0f;
  float timerEyePause = 0.0f;
  float blendWeightFactorX100 = 0.0f;
  float blendWeightFactorY100 = 0.0f;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAfterUpdate();
  void ApplyLook(const engine::Vector3& direction);

  bool started_ = false;
  bool shapesValid_ = false;
};

}  // namespace Roadmoor
