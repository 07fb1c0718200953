#pragma once
// ZETOInputManager: turns the current input device into the close-up kit's two signals,
// submit and a navigation direction. Once a frame (Update, frame step 4), unless the game is
// paused (then nothing runs, the cooldown neither): it takes the device class from the input
// service's last source (XR leaves it as it is), and while selectionActive is set
//   gamepad  the interaction action submits; the cameraLook stick beyond 0.2 on an axis
//            moves (direction, selectionCone) once the cooldown is at 0, then restarts it
//   touch    the first touch in its first frame submits
//   mouse    the interaction action submits
// and the cooldown runs down. onCancel is never raised. Instance is set at creation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"

namespace engine {
class Camera;
}

namespace Roadmoor {

class InputService;

class ZETOInputManager : public engine::Component {
 public:
  enum class InputType { mouse = 0, touch = 1, gamepad = 2 };
  using Vector2FloatEvent = engine::BoundEvent<engine::Vector2, float>;

  static constexpr float STICK_THRESHOLD = 0.2f;

  static inline engine::Ref<ZETOInputManager> Instance;

  // Set in the editor.
  engine::Ref<engine::Camera> selectionCamera;
  bool selectionActive = false;
  float CoolDownTime = 0.1f;
  float selectionCone = 160.0f;

  float cooldownTimer = 0.0f;
  InputType inputType = InputType::mouse;

  engine::BoundEvent<> onSubmit;
  Vector2FloatEvent onNavigationMove;
  engine::BoundEvent<> onCancel;

  void UpdateInputType();

 protected:
  void Awake() override;
  void Update() override;

 private:
  InputService* Input();

  engine::Ref<InputService> inputService_;
};

}  // namespace Roadmoor
