/*
 * Runs a countdown each frame and, when it is spent and the effect's animator is idle, moves the
 * effect, plays it, restarts the countdown and sends the sound event. Changing the rate through
 * its setter also restarts the countdown.
 */
#include "ride/effects/LighningStorm.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"

namespace Roadmoor {

void LighningStorm::Awake() {
  if (engine::Animator* fx = lightningFX.Get())
    _lightningEventEmitter = fx->node().GetComponent<engine::audio::SoundEventEmitter>();
}

void LighningStorm::Update() {
  // -1 marks the hash as not yet computed.
  if (_idleState == -1) _idleState = engine::Animator::StringToHash("Idle");
  const engine::Animator* fx = lightningFX.Get();
  const bool idle = fx && fx->GetCurrentAnimatorStateInfo(0).shortNameHash == _idleState;
  if (idle && strikesPerSecond > 0.0f && _strikeCountdown <= 0.0f) {
    StrikeNow();
    NextStrikeCountdown();
    SoundEventEmitterExtensions::PlayEvent(_lightningEventEmitter.Get(), _lightingStrikeEvent);
  } else {
    // The countdown also runs while a strike is still playing, so an overdue strike comes on the
    // first idle frame. A long clip can therefore hold the real rate below the one set.
    _strikeCountdown -= engine::Time::deltaTime();
  }
}

void LighningStorm::StrikeNow() {
  engine::Animator* fx = lightningFX.Get();
  if (!fx) return;
  engine::Random& random = engine::Random::Shared();
  const float x = random.Range(_minPos.x, _maxPos.x);
  // The ranges are ground rectangles: the y of each Vector2 bounds the world z.
  const float z = random.Range(_minPos.y, _maxPos.y);
  fx->node().SetPosition({x, 0.0f, z});
  fx->Play("Lightning");
}

void LighningStorm::SetStrikesPerSecond(float sps) {
  if (!std::isfinite(sps)) {
    engine::Log::Warning("LighningStorm on '" + node().name() + "' refused a strike rate that is not finite.",
                         this);
    return;
  }
  strikesPerSecond = std::clamp(sps, 0.0f, 2.0f);
  NextStrikeCountdown();
}

void LighningStorm::NextStrikeCountdown() {
  // A rate of 0.5 gives 2 seconds. Infinity stays infinite however much frame time is subtracted,
  // so the countdown can't run out.
  _strikeCountdown =
      strikesPerSecond < 0.0001f ? std::numeric_limits<float>::infinity() : 1.0f / strikesPerSecond;
}

}  // namespace Roadmoor
