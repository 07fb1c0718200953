#pragma once
// Shootable: a target of the shooting gallery. It waits hidden (its node and its interactable's
// node inactive) until the gallery sets it in motion; then it plays its "Move" animation, which
// calls OnDisappear at its end. Using its interactable shoots it: the gallery scores it, the
// target is reset, and the shot sound plays on its emitter (also on the now inactive node).
// In VR it also carries a crosshair ("crosshair_" + its node's name) that follows the
// interactable and faces the rig's camera.
#include <memory>

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class NodeTemplate;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class Crosshair;
class RegisteredInteractable;
class ShootingGalleryPuzzleSystem;

class Shootable : public engine::Component, public engine::IAnimationEventHandler {
 public:
  // Set in the editor.
  int basePointValue = 0;
  std::shared_ptr<engine::NodeTemplate> crosshairTemplate;

  bool wasShot = false;
  int timesAppeared = 0;
  engine::Ref<ShootingGalleryPuzzleSystem> puzzleSystem;
  engine::Ref<RegisteredInteractable> interactable;
  engine::Vector3 initialPosition{0.0f};
  engine::Ref<engine::Node> trans;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::audio::SoundEventEmitter> _soundEmitter;
  engine::Ref<Crosshair> crosshairInstance;

  void OnStartMoving();
  void OnShot();
  // Bound in the move animation, at its end.
  void OnDisappear();
  void Reset();
  void InitializeCrosshair();
  // The move animation's "OnDisappear".
  bool OnAnimationEvent(std::string_view functionName) override;

 protected:
  void Awake() override;

 private:
  void OnClicked();
  void ShowGalleryCrosshair();
  void HideGalleryCrosshair();
  void StopMoving();
};

}  // namespace Roadmoor
