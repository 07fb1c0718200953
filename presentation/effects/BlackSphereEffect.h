#pragma once
// BlackSphereEffect: the fade into a black sphere, wired in the editor to a CameraEffect's
// events. Only the last twentieth of the effect's level counts (k = (level - 0.95) x 20,
// clamped to 0..1). In VR the rig's black box is shown as k leaves 0, over a twentieth of
// the effect's fade-in duration, and the sphere follows the rig's current camera; flat,
// fadeImage turns black with alpha k and the sphere follows the player camera (the origin
// without one). Stopping hides the sphere, and in VR the box over half a second.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/effects/CameraEffect.h"

namespace Roadmoor {

class BlackSphereEffect : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<CameraEffect> controller;
  engine::Ref<engine::Node> sceneNode;
  engine::Ref<engine::Animator> animator;
  engine::Ref<PlayerCameraController> player;
  engine::Ref<engine::Image> fadeImage;

  // Run time.
  float _prevActive = 0.0f;

  void StartEffect();
  void UpdateEffect();
  void StopEffect();
  void FinishedEffect() {}
};

}  // namespace Roadmoor
