#pragma once
// CameraShaker: the camera-shake stand-in's component. It holds the shakes started on it and
// every frame (LateUpdate) moves its node by their summed offset, as a change against the
// offset it applied last, so whatever else moves the node keeps working. A shaker is known
// by its node's name from its creation until it is destroyed (GetInstance). Shakes that
// become inactive are dropped when DeleteOnInactive is set; ShakeInstances may be emptied
// at any time. It stands for no particular facility: no camera projection, no physics.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/shake/CameraShakeInstance.h"

namespace engine {

class CameraShaker : public Component {
 public:
  using Shakes = std::vector<std::unique_ptr<CameraShakeInstance>>;

  // The influences a new shake starts with.
  Vector3 DefaultPosInfluence{0.15f, 0.15f, 0.15f};
  Vector3 DefaultRotInfluence{1.0f, 1.0f, 1.0f};

  // The shaker created last on a node of that name; null when none lives.
  [[nodiscard]] static CameraShaker* GetInstance(std::string_view name);

  // References stay valid until the shake is dropped or the list emptied.
  CameraShakeInstance& ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  CameraShakeInstance& StartShake(float magnitude, float roughness, float fadeInTime);
  [[nodiscard]] Shakes& ShakeInstances() { return shakes_; }

  // The offset applied to the node last: position, and rotation in degrees.
  [[nodiscard]] const Vector3& PositionOffset() const { return positionOffset_; }
  [[nodiscard]] const Vector3& RotationOffset() const { return rotationOffset_; }

  // One frame of every shake, applied to the node; LateUpdate calls it with the frame time.
  void Shake(float deltaTime);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  CameraShakeInstance& Add(std::unique_ptr<CameraShakeInstance> shake);

  Shakes shakes_;
  Vector3 positionOffset_{0.0f};
  Vector3 rotationOffset_{0.0f};
  std::uint32_t nextSeed_ = 1;
  std::string registeredName_;
};

}  // namespace engine
