#pragma once
// GliderMovement: the player's glider, carried along the path by its parent's spline
// follower and steered within ±MaximumMovement of its local origin by forces on its own
// rigid body; flying into a memory object (a collider with a DistanceScaler) collects it.
//   InitGliding  "R5_Mountain" off, the glider's animator off, both followers playing, the
//                camera's free-look limits set, steering on
//   steering     each step of the general hub while enabled: the camera-look action (y
//                negated under the invert-y setting), without an input service the engine's
//                "Horizontal" and "Vertical" axes; the relative force (normalised input ×
//                speed × frame time); the local position clamped; bank and pitch each
//                lerp(20, -20, clamp01(velocity / rotationValue + 0.5)) degrees, so the full
//                bank comes at half rotationValue
//   collecting   on its collider's trigger enter: the object attached to LookatContainer
//                at zero pose, its scaler off, its movement stopped, its scale × 3, its
//                animator playing "FlyingObjectDisapear", then the puzzle's AdvanceStage;
//                an object is collected once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Node;
class Rigidbody;
namespace splines {
class SplineFollower;
}
}  // namespace engine

namespace Tarnwick::Persistence {
class SettingsService;
}

namespace Roadmoor {

class HangglidingPuzzle;
class InputService;
class PlayerCameraController;
class UpdateManager;

class GliderMovement : public engine::Component {
 public:
  static constexpr float FULL_TILT = 20.0f;  // degrees of bank or pitch

  // Set in the editor.
  float GlidingSpeed = 1.0f;  // not read
  engine::Vector2 MaximumMovement{5.0f, 5.0f};
  float speed = 0.0f;
  engine::Ref<engine::splines::SplineFollower> objectSpawner;
  engine::Ref<engine::Node> LookatContainer;
  float returnTimer = 0.0f;
  engine::AnimationCurve accelerationCurve;  // not read
  float rotationValue = 10.0f;
  engine::Vector2 xAxisLookClampVector{0.0f};
  engine::Vector2 yAxisLookClampVector{0.0f};
  engine::Ref<PlayerCameraController> cameraController;

  // Run time.
  engine::Ref<engine::Rigidbody> gliderRigidbody;
  float timer = 0.0f;
  bool allowMovement = false;
  engine::Ref<engine::splines::SplineFollower> splineFollower;
  engine::Ref<InputService> inputService;
  engine::Vector2 cursorPosition{0.0f};

  void InitGliding();
  // One steering step (the hub calls it each frame while steering is on).
  void Steer();
  // The bank or pitch in degrees for a velocity along that axis.
  [[nodiscard]] float Tilt(float velocity) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnTriggerEnter(engine::Collider& other);

  engine::Ref<Tarnwick::Persistence::SettingsService> _settingsService;
  engine::Ref<HangglidingPuzzle> puzzle_;
  engine::Ref<engine::Collider> collider_;
  engine::Ref<UpdateManager> hub_;
  std::vector<engine::Ref<engine::Node>> collected_;
};

}  // namespace Roadmoor
