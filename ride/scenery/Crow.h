#pragma once
// Crow: one bird of a flock. It flies under the system's crowTransform towards its place in
// the flock (the pose it had there at initialisation): horizontally by the lerp fraction of
// the frame time, climbing five times as fast as it sinks, and banks and pitches by where
// that place lies from it: roll -75 x c x |c| degrees with c = clamp(local x, -1, 1), then
// a pitch about its left axis of clamp(|local x| x 15, -90, 90) and one of
// clamp(local y x 15, -90, 90) degrees.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class CrowSystem;

class Crow : public engine::Component {
 public:
  // Remembers the parent (its flock) and its pose there, then moves under newParent keeping
  // its world pose.
  void Initialize(engine::Node* newParent, CrowSystem* crowSystem);
  void OnUpdate(float deltaTime);
  // Sets the animator's integer flapWingTrigger to the count and plays the wing-flap sound.
  void FlapWings(int flapCount);

  static void Describe(engine::TypeBuilder<Crow>& t);

  std::string flapWingTrigger = "FlapWings";
  // Kept for the scene; no operation uses it.
  engine::Ref<engine::audio::SoundEventEmitter> _soundEmitter;

  // Run time.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Node> flockTransform;
  engine::Vector3 localPosition{0.0f};
  engine::Quaternion localRotation = engine::QuaternionIdentity();
  engine::Ref<CrowSystem> _crowSystem;
};

}  // namespace Roadmoor
