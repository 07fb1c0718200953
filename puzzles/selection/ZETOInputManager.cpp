/*
 * Classes the last used device each frame and turns its press, touch or stick into events that
 * listeners such as the selectables controller act on. Awake publishes the instance and classes
 * the device once, ahead of the first Update. Only navigation is rate-limited, through
 * cooldownTimer.
 */
#include "puzzles/selection/ZETOInputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "flow/GameManager.h"
#include "framework/services/FindService.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"

namespace Roadmoor {

namespace {

bool Paused() {
  if (!GameManager::IsInstantiated()) return false;
  const PauseManager* pause = GameManager::pauseManager();
  return pause && pause->IsPaused();
}

}  // namespace

void ZETOInputManager::Awake() {
  Instance = this;
  UpdateInputType();
}

InputService* ZETOInputManager::Input() {
  // The lookup is repeated on later calls as long as it finds nothing, so a service that appears
  // after Awake is still picked up.
  if (!inputService_) inputService_ = Tarnwick::Services::FindService<InputService>();
  return inputService_.Get();
}

void ZETOInputManager::UpdateInputType() {
  const InputService* input = Input();
  if (!input) return;
  switch (input->LastInputType()) {
    // Keyboard and unknown sources share the gamepad's path, so they navigate instead of pointing.
    case InputSource::Unknown:
    case InputSource::Keyboard:
    case InputSource::Gamepad:
      inputType = InputType::gamepad;
      break;
    case InputSource::Mouse:
      inputType = InputType::mouse;
      break;
    case InputSource::Touch:
      inputType = InputType::touch;
      break;
    case InputSource::XRController:
      break;
  }
}

void ZETOInputManager::Update() {
  if (Paused()) return;
  UpdateInputType();
  if (!selectionActive) return;
  const RoadmoorPlayerActions* actions = Input() ? Input()->PlayerActions() : nullptr;
  const bool interactionPressed = actions && actions->interaction && actions->interaction->WasPressed();
  switch (inputType) {
    case InputType::gamepad: {
      if (interactionPressed) onSubmit.Invoke();
      const engine::Vector2 stick = actions && actions->cameraLook ? actions->cameraLook->Value() : engine::Vector2(0.0f);
      // Each axis is tested alone: (0.15, 0.15) does not move, although its length is about 0.21.
      // Comparing with exactly 0 works because the countdown below clamps there.
      if ((std::fabs(stick.x) > STICK_THRESHOLD || std::fabs(stick.y) > STICK_THRESHOLD) && cooldownTimer == 0.0f) {
        onNavigationMove.Invoke(stick, selectionCone);
        cooldownTimer = CoolDownTime;
      }
      break;
    }
    case InputType::touch:
      if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
        onSubmit.Invoke();
      break;
    case InputType::mouse:
      if (interactionPressed) onSubmit.Invoke();
      break;
  }
  // The countdown already runs in the frame of the move. With 0.1 s and steady frames of 0.016 s
  // it reaches 0 after seven of them, so a held stick moves every seventh frame.
  if (cooldownTimer > 0.0f) cooldownTimer = std::max(0.0f, cooldownTimer - engine::Time::deltaTime());
}

}  // namespace Roadmoor
