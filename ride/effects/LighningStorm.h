#pragma once
// LighningStorm: lightning that strikes at random places at an adjustable rate. A strike
// needs the effect's animator back in "Idle" and the countdown run out, so strikes never
// overlap. It follows the scaled frame time in its own Update, so a frozen game freezes it.
#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class LighningStorm : public engine::Component {
 public:
  // Clamped to 0..2 and stored, then the countdown restarts; 0 stops strikes. A rate that
  // is not finite is refused with one warning.
  void SetStrikesPerSecond(float sps);
  // Moves the effect to a random (x, 0, z) inside _minPos.._maxPos and plays "Lightning".
  void StrikeNow();
  // 1 / strikesPerSecond, infinite below 0.0001.
  void NextStrikeCountdown();

  engine::Ref<engine::Animator> lightningFX;
  float strikesPerSecond = 2.0f;
  std::string _lightingStrikeEvent;
  engine::Vector2 _minPos{-1500.0f, -1500.0f};
  engine::Vector2 _maxPos{1500.0f, 6000.0f};

  int _idleState = -1;
  float _strikeCountdown = 0.0f;
  engine::Ref<engine::audio::SoundEventEmitter> _lightningEventEmitter;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Roadmoor
