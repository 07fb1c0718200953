/*
 * Makes a node and its look-at constraint drift by easing both towards random targets. The targets
 * are replaced long before they are reached: at 0.02 seconds a frame covers 2 percent of the way
 * left, so the ten frames between two draws cover about 18 percent.
 */
#include "ride/scenery/TumbleweedWiggle.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

void TumbleweedWiggle::Start() {
  originalPosition = node().localPosition();
  origRotation = node().localRotation();
  // Despite its name this holds a whole local position, not an offset. Starting it at the original
  // place keeps the node still until the first draw.
  posOffset = originalPosition;
  if (!target)
    Tarnwick::Dbg::LogError("Tumbleweed wiggle <i>'" + node().name() + "'</i> has no look-at constraint", this);
}

void TumbleweedWiggle::Update() {
  const float deltaTime = engine::Time::deltaTime();
  engine::Node& self = node();
  secondsToChangeWiggleDirection -= deltaTime;
  if (secondsToChangeWiggleDirection <= 0.0f) {
    engine::Random& random = engine::Random::Shared();
    const float s = strengthModifier;
    rotOffset = engine::Vector3(random.Range(-s, s), random.Range(-s, s), random.Range(-s, s)) * wiggleIntensity;
    // Set rather than added, so a long frame's overshoot is dropped and there is at most one draw
    // a frame.
    secondsToChangeWiggleDirection = 0.2f;
    // In each range x is the lower bound and y the upper.
    const engine::Vector3 own = engine::Vector3(random.Range(wiggleAxisStrengthX.x, wiggleAxisStrengthX.y),
                                                random.Range(wiggleAxisStrengthY.x, wiggleAxisStrengthY.y),
                                                random.Range(wiggleAxisStrengthZ.x, wiggleAxisStrengthZ.y)) *
                                wiggleIntensity;
    // Its own axes as seen from its parent are its local rotation.
    posOffset = originalPosition + self.localRotation() * own;
  }
  // The upper bound matters on a long frame: 1.5 seconds would carry the values past their targets
  // by half the distance, while a share of 1 lands on them.
  const float share = std::clamp(deltaTime, 0.0f, 1.0f);
  if (engine::LookAtConstraint* constraint = target.Get())
    constraint->rotationOffset += (rotOffset - constraint->rotationOffset) * share;
  self.SetLocalPosition(self.localPosition() + (posOffset - self.localPosition()) * share);
}

void TumbleweedWiggle::Describe(engine::TypeBuilder<TumbleweedWiggle>& t) {
  t.Field("wiggleIntensity", &TumbleweedWiggle::wiggleIntensity, 1.0f)
      .Field("target", &TumbleweedWiggle::target)
      .Field("wiggleAxisStrengthX", &TumbleweedWiggle::wiggleAxisStrengthX, engine::Vector2(-0.1f, 0.1f))
      .Field("wiggleAxisStrengthY", &TumbleweedWiggle::wiggleAxisStrengthY, engine::Vector2(-0.1f, 0.1f))
      .Field("wiggleAxisStrengthZ", &TumbleweedWiggle::wiggleAxisStrengthZ, engine::Vector2(-0.1f, 0.1f))
      .Field("strengthModifier", &TumbleweedWiggle::strengthModifier, 1.0f)
      .Field("secondsToChangeWiggleDirection", &TumbleweedWiggle::secondsToChangeWiggleDirection, 1.0f);
}

}  // namespace Roadmoor
