#pragma once
// BlendShapesToBones: the jaw bone follows the jaw-opening blend shape that the facial
// animation drives, so teeth and tongue move with the mouth. Each late update of the general
// hub (while enabled) the jaw's local z angle becomes its resting angle plus the shape's
// share of maxAngle, whatever the animation set; x and y stay as they were at the first frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Roadmoor {

class BlendShapesToBones : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BlendShapesToBones>& t);

  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRendererBlendShapes;
  int blendShapeJawIdx = 16;
  engine::Ref<engine::Node> transformJaw;
  float maxAngle = 15.0f;
  float offsetAngle = 0.0f;
  float startAngle = 0.0f;
  engine::Vector3 eulerAngles{0.0f};
  float blendWeightJaw = 0.0f;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAfterUpdate();

  bool ready_ = false;
};

}  // namespace Roadmoor
