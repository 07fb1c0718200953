/*
 * Runs a countdown that fires animator triggers at random intervals. Update and OpenEye both end
 * by drawing a new time, so whichever fired last decides when the next blink is due.
 */
#include "ride/scenery/Tumbleweed.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

void Tumbleweed::Awake() {
  if (!eyeAnimator) Tarnwick::Dbg::LogError("Tumbleweed <i>'" + node().name() + "'</i> has no eye animator", this);
}

void Tumbleweed::Update() {
  // The countdown starts at 0, so the first Update blinks at once unless a time was drawn before
  // it.
  secondsToBlink -= engine::Time::deltaTime();
  if (secondsToBlink > 0.0f) return;
  Fire("blink");
  GetNewRandomSecondsToBlink();
}

void Tumbleweed::OpenEye() {
  Fire("OpenEye");
  // Restarts the countdown so that a blink nearly due does not cut into the opening; with the
  // default range the next one is at least 0.5 seconds away.
  GetNewRandomSecondsToBlink();
  isOpen = true;
}

void Tumbleweed::GetNewRandomSecondsToBlink() {
  secondsToBlink = engine::Random::Shared().Range(minSecondsToBlink, maxSecondsToBlink);
}

// Skips a missing animator, so callers need no check of their own.
void Tumbleweed::Fire(const char* trigger) {
  if (engine::Animator* eyes = eyeAnimator.Get()) eyes->SetTrigger(trigger);
}

void Tumbleweed::Describe(engine::TypeBuilder<Tumbleweed>& t) {
  t.Field("eyeAnimator", &Tumbleweed::eyeAnimator)
      .Field("minSecondsToBlink", &Tumbleweed::minSecondsToBlink, 0.5f)
      .Field("maxSecondsToBlink", &Tumbleweed::maxSecondsToBlink, 10.0f)
      .Field("secondsToOpen", &Tumbleweed::secondsToOpen, 6.0f)
      .Field("minSecondsToOpen", &Tumbleweed::minSecondsToOpen, 1.0f)
      .Field("maxSecondsToOpen", &Tumbleweed::maxSecondsToOpen, 2.0f)
      .Field("minSecondsToSearch", &Tumbleweed::minSecondsToSearch, 1.0f)
      .Field("maxSecondsToSearch", &Tumbleweed::maxSecondsToSearch, 10.0f)
      .Method("OpenEye", &Tumbleweed::OpenEye)
      .Method("GetNewRandomSecondsToBlink", &Tumbleweed::GetNewRandomSecondsToBlink);
}

}  // namespace Roadmoor
