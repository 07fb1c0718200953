/*
 * Turns a node by a curve that gives a turning speed, not an angle, so the turns of successive
 * steps add up. Awake prepares the phase that Step advances while the component is on the hub.
 */
#include "presentation/motion/RotateCurve.h"

#include <cmath>

#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "presentation/motion/MotionMath.h"

namespace Roadmoor {

void RotateCurve::Awake() {
  targetTrans = &node();
  if (cycleTime > 0.0f) {
    // An offSetTime of 1 with a cycleTime of 4 starts at phase 0.25.
    curTime = offSetTime / cycleTime;
    timeFac = 1.0f / cycleTime;
  }
}

void RotateCurve::OnEnable() {
  if (!GameManager::IsInstantiated() || !UpdateManager::IsInstantiated()) return;
  hub_ = UpdateManager::Instance();
  hub_->onUpdate.Add({this, &RotateCurve::Step});
}

void RotateCurve::OnDisable() {
  if (UpdateManager* hub = hub_.Get()) hub->onUpdate.Remove({this, &RotateCurve::Step});
  hub_ = nullptr;
}

void RotateCurve::Step() {
  engine::Node* target = targetTrans.Get();
  if (!(cycleTime > 0.0f) || !target) return;
  const float dt = engine::Time::deltaTime();
  curTime += dt * timeFac;
  // 1.25 wraps to 0.25, keeping the overshoot; exactly 1 stays.
  if (curTime > 1.0f) curTime -= std::floor(curTime);
  RotateLocal(*target, {0, 0, 1}, rotationCurveZ.Evaluate(curTime) * maxRotationSpeed * dt);
}

}  // namespace Roadmoor
