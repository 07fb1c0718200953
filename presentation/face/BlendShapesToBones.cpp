/*
 * Turns a jaw bone by the weight of one blend shape on the face mesh. Start checks the setup and
 * keeps the jaw's resting angles; the late callback, subscribed while the component is enabled,
 * then rebuilds the z angle from those kept values. Until Start has passed its checks, ready_
 * stays false and the callback leaves the bone alone.
 */
#include "presentation/face/BlendShapesToBones.h"

#include "framework/logging/Dbg.h"
#include "framework/updates/Hubs.h"
#include "presentation/face/FaceBlendShapes.h"

namespace Roadmoor {

void BlendShapesToBones::Start() {
  ready_ = CheckFaceBlendShapes(*this, skinnedMeshRendererBlendShapes.Get(), {blendShapeJawIdx});
  const engine::Node* jaw = transformJaw.Get();
  if (!jaw) {
    Tarnwick::Dbg::LogError("No jaw bone set on " + engine::Component::Describe(), this);
    ready_ = false;
    return;
  }
  eulerAngles = jaw->localEulerAngles();
  // offsetAngle is folded in once here, so a later change to it does not reach the jaw.
  startAngle = eulerAngles.z + offsetAngle;
}

void BlendShapesToBones::OnEnable() {
  if (UpdateManager* hub = UpdateManager::Instance())
    hub->onAfterUpdate.Add({this, &BlendShapesToBones::OnAfterUpdate});
}

void BlendShapesToBones::OnDisable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onAfterUpdate.Remove({this, &BlendShapesToBones::OnAfterUpdate});
}

void BlendShapesToBones::OnAfterUpdate() {
  engine::Node* jaw = transformJaw.Get();
  engine::SkinnedMeshRenderer* mesh = skinnedMeshRendererBlendShapes.Get();
  if (!ready_ || !jaw || !mesh) return;
  blendWeightJaw = mesh->GetBlendShapeWeight(blendShapeJawIdx) * 0.01f;
  // With maxAngle 15, a shape weight of 50 becomes 0.5 and adds 7.5 degrees to startAngle; nothing
  // accumulates from frame to frame.
  eulerAngles.z = startAngle + blendWeightJaw * maxAngle;
  jaw->SetLocalEulerAngles(eulerAngles);
}

void BlendShapesToBones::Describe(engine::TypeBuilder<BlendShapesToBones>& t) {
  t.Field("skinnedMeshRendererBlendShapes", &BlendShapesToBones::skinnedMeshRendererBlendShapes)
      .Field("blendShapeJawIdx", &BlendShapesToBones::blendShapeJawIdx, 16)
      .Field("transformJaw", &BlendShapesToBones::transformJaw)
      .Field("maxAngle", &BlendShapesToBones::maxAngle, 15.0f)
      .Field("offsetAngle", &BlendShapesToBones::offsetAngle, 0.0f);
}

}  // namespace Roadmoor
