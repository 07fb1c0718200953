/*
 * Drives a sphere, an animator and a black overlay from the level of a CameraEffect. UpdateEffect
 * reads that level anew on each call and does nothing without a controller. _prevActive carries k
 * from one VR update to the next.
 */
#include "presentation/effects/BlackSphereEffect.h"

#include "engine/core/Math.h"
#include "flow/GameManager.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

void BlackSphereEffect::StartEffect() {
  if (engine::Node* sphere = sceneNode.Get()) sphere->SetActive(true);
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Start");
}

void BlackSphereEffect::UpdateEffect() {
  const CameraEffect* effect = controller.Get();
  if (!effect) return;
  // A level of 0.95 or less gives 0, 0.975 gives 0.5 and 1 gives 1.
  const float k = engine::Clamp((effect->active - 0.95f) * 20.0f, 0.0f, 1.0f);
  engine::Vector3 spherePosition(0.0f);
  if (VR::OXR::enabled) {
    const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
    // _prevActive still holds the last k, so the box is shown once per rise from 0, not on each
    // update.
    if (k > 0.0f && _prevActive <= 0.0f && rig)
      if (VR::OXRBlackBackgroundBox* box = rig->blackBackgroundBox.Get()) box->Show(effect->fadeInDuration * 0.05f);
    _prevActive = k;
    const engine::Camera* camera = rig ? rig->currentCamera() : nullptr;
    // Without a camera the sphere stays where it was.
    if (!camera) return;
    spherePosition = camera->node().position();
  } else {
    if (engine::Image* image = fadeImage.Get()) image->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f) * k;
    // A player already set is kept; otherwise the search repeats on each update until a camera
    // turns up.
    if (!player && GameManager::IsInstantiated())
      if (const CameraManager* cameras = GameManager::Instance()->CameraManager()) player = cameras->PlayerCamera();
    if (const PlayerCameraController* p = player.Get()) spherePosition = p->node().position();
  }
  if (engine::Node* sphere = sceneNode.Get()) sphere->SetPosition(spherePosition);
}

void BlackSphereEffect::StopEffect() {
  if (engine::Node* sphere = sceneNode.Get()) sphere->SetActive(false);
  if (!VR::OXR::enabled) return;
  if (const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get())
    if (VR::OXRBlackBackgroundBox* box = rig->blackBackgroundBox.Get()) box->Hide(0.5f);
}

}  // namespace Roadmoor
