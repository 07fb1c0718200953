/*
 * Each frame adds up the offsets of the running shakes and swaps that sum for the one applied a
 * frame earlier. New shakes pass through one private helper, which sets their influences and moves
 * the seed on. A static map from name to shaker serves lookups; waking fills it and destruction
 * clears it.
 */
#include "engine/render/shake/CameraShaker.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The facility's own list of shakers by name.
std::unordered_map<std::string, CameraShaker*>& Shakers() {
  static std::unordered_map<std::string, CameraShaker*> shakers;
  return shakers;
}

}  // namespace

CameraShaker* CameraShaker::GetInstance(std::string_view name) {
  const auto found = Shakers().find(std::string(name));
  return found == Shakers().end() ? nullptr : found->second;
}

void CameraShaker::Awake() {
  // The name is kept as a copy, so OnDestroy looks up the same key even if the node is renamed
  // meanwhile.
  registeredName_ = node().name();
  Shakers()[registeredName_] = this;
}

void CameraShaker::OnDestroy() {
  const auto found = Shakers().find(registeredName_);
  // A later shaker of the same name takes over the entry, so only the shaker still registered may
  // erase it.
  if (found != Shakers().end() && found->second == this) Shakers().erase(found);
}

CameraShakeInstance& CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                             float fadeOutTime) {
  return Add(std::make_unique<CameraShakeInstance>(magnitude, roughness, fadeInTime, fadeOutTime, nextSeed_));
}

CameraShakeInstance& CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime) {
  return Add(std::make_unique<CameraShakeInstance>(magnitude, roughness, fadeInTime, nextSeed_));
}

CameraShakeInstance& CameraShaker::Add(std::unique_ptr<CameraShakeInstance> shake) {
  // The shake was built with the old value, so successive shakes get seeds 1, 4, 7.
  nextSeed_ += 3;  // one noise per axis
  shake->PositionInfluence = DefaultPosInfluence;
  shake->RotationInfluence = DefaultRotInfluence;
  shakes_.push_back(std::move(shake));
  return *shakes_.back();
}

void CameraShaker::LateUpdate() { Shake(Time::deltaTime()); }

void CameraShaker::Shake(float deltaTime) {
  Vector3 position(0.0f), rotation(0.0f);
  for (const auto& shake : shakes_) {
    const Vector3 offset = shake->UpdateShake(deltaTime);
    position += offset * shake->PositionInfluence;
    rotation += offset * shake->RotationInfluence;
  }
  // Done after the sum, so a shake ending in this frame still adds its last offset. Erasing frees
  // the shake.
  std::erase_if(shakes_, [](const auto& shake) {
    return shake->DeleteOnInactive && shake->CurrentState() == CameraShakeInstance::State::Inactive;
  });
  Node& moved = node();
  // With the node at 5, an old offset of 0.2 and a new one of 0.1, the result is 4.9.
  moved.SetLocalPosition(moved.localPosition() - positionOffset_ + position);
  // The old offset was multiplied on the right, so its inverse must come first on that side;
  // quaternion products depend on order.
  moved.SetLocalRotation(moved.localRotation() * glm::inverse(QuaternionEuler(rotationOffset_)) *
                         QuaternionEuler(rotation));
  positionOffset_ = position;
  rotationOffset_ = rotation;
}

}  // namespace engine
