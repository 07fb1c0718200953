#pragma once
// TumbleweedWiggle: a restless tumbleweed. From its first frame on, whenever its timer runs
// out (then every 0.2 seconds) it draws a new rotation offset (each axis within
// +-strengthModifier, times wiggleIntensity) and a new place: originalPosition plus an
// offset drawn per axis from wiggleAxisStrengthX/Y/Z (ranges, times wiggleIntensity) in its
// own axes. Each frame the look-at constraint's rotation offset and its local position move
// towards them by the frame time's share (at most all) of the way left.
// Without a look-at constraint it logs one error naming its node and only moves.
#include "engine/anim/LookAtConstraint.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class TumbleweedWiggle : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TumbleweedWiggle>& t);

  float wiggleIntensity = 1.0f;
  engine::Ref<engine::LookAtConstraint> target;
  engine::Vector2 wiggleAxisStrengthX{-0.1f, 0.1f};
  engine::Vector2 wiggleAxisStrengthY{-0.1f, 0.1f};
  engine::Vector2 wiggleAxisStrengthZ{-0.1f, 0.1f};
  float strengthModifier = 1.0f;
  float secondsToChangeWiggleDirection = 1.0f;

  // Run time.
  engine::Vector3 rotOffset{0.0f};
  engine::Vector3 originalPosition{0.0f};
  engine::Vector3 posOffset{0.0f};
  engine::Quaternion origRotation = engine::QuaternionIdentity();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Roadmoor
