/*
 * Moves one crow towards its remembered place in the flock and tilts it according to where that
 * place lies. Initialize must come first, since it stores the flock node and the place that
 * OnUpdate works from; without a flock node OnUpdate does nothing.
 */
#include "ride/scenery/Crow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "ride/scenery/CrowSystem.h"

namespace Roadmoor {

namespace {
// The clamped fraction keeps a long frame from carrying the crow past its target.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

void Crow::Initialize(engine::Node* newParent, CrowSystem* crowSystem) {
  animator = node().GetComponentInChildren<engine::Animator>(true);
  _crowSystem = crowSystem;
  flockTransform = node().parent();
  // The local pose is read before SetParent, which would make it relative to the new parent.
  localPosition = node().localPosition();
  localRotation = node().localRotation();
  node().SetParent(newParent, true);
}

void Crow::OnUpdate(float deltaTime) {
  const engine::Node* flock = flockTransform.Get();
  if (!flock) return;
  engine::Node& self = node();
  const engine::Vector3 target = flock->TransformPoint(localPosition);
  // Taking the flock's rotation first puts the offset below in the flock's axes and discards the
  // last frame's tilt, which would otherwise add up.
  self.SetRotation(flock->rotation());
  const engine::Vector3 local = self.InverseTransformPoint(target);
  const engine::Vector3 p = self.position();
  const float climb = target.y > p.y ? 5.0f : 1.0f;
  self.SetPosition({Lerp(p.x, target.x, deltaTime), Lerp(p.y, target.y, climb * deltaTime),
                    Lerp(p.z, target.z, deltaTime)});
  const float c = std::clamp(local.x, -1.0f, 1.0f);
  const engine::Vector3 forward(0.0f, 0.0f, 1.0f), left(-1.0f, 0.0f, 0.0f);
  // For a local x of 0.5 the roll is -18.75 degrees and the bank 7.5; from 1 on the roll stays at
  // -75.
  const float roll = -75.0f * c * std::fabs(c);
  const float bank = std::clamp(std::fabs(local.x) * 15.0f, -90.0f, 90.0f);
  const float pitch = std::clamp(local.y * 15.0f, -90.0f, 90.0f);
  self.SetLocalRotation(self.localRotation() * glm::angleAxis(glm::radians(roll), forward) *
                        glm::angleAxis(glm::radians(bank), left) * glm::angleAxis(glm::radians(pitch), left));
}

void Crow::FlapWings(int flapCount) {
  if (engine::Animator* a = animator.Get()) a->SetInteger(flapWingTrigger, flapCount);
  if (CrowSystem* crowSystem = _crowSystem.Get()) crowSystem->PlayWingFlapSound(_soundEmitter.Get());
}

void Crow::Describe(engine::TypeBuilder<Crow>& t) {
  t.Field("flapWingTrigger", &Crow::flapWingTrigger, std::string("FlapWings"))
      .Field("_soundEmitter", &Crow::_soundEmitter);
}

}  // namespace Roadmoor
