/*
 * Turns the readings of the bound controls into one value and compares it with the previous one to
 * decide which events to raise. Enabling asks the map to follow the device; from then on the map
 * calls Update, which stores the new state before it raises anything.
 */
#include "engine/input/actions/InputAction.h"

#include <algorithm>

#include "engine/input/ScriptedDevice.h"
#include "engine/input/actions/InputActionMap.h"

namespace engine::actions {

void InputAction::Enable() {
  enabled_ = true;
  if (map_) map_->Follow();
}

void InputAction::Disable() {
  enabled_ = false;
  // An idle action has nothing to cancel. Otherwise the state is zeroed before Raise, so a
  // callback that reads the value gets zero.
  if (!active_) return;
  active_ = false;
  value_ = Vector2(0.0f);
  Raise(canceled, InputActionPhase::Canceled);
}

void InputAction::Raise(const Callback& callback, InputActionPhase phase) {
  const CallbackContext context{this, lastControl_, phase};
  callback.Invoke(context);
  if (map_) map_->actionTriggered.Invoke(context);
}

void InputAction::Update(const ScriptedDevice& device) {
  if (!enabled_) return;
  using Part = InputBinding::Part;
  float plain = 0.0f, negativeX = 0.0f, positiveX = 0.0f, negativeY = 0.0f, positiveY = 0.0f,
        strongest = 0.0f;
  InputControl by;
  for (const InputBinding& b : bindings_) {
    if (map_ && map_->IsMaskedOut(b)) continue;
    const InputDevice* from = nullptr;
    const float v = device.Value(b.control, &from, b.layout);
    switch (b.part) {
      case Part::None:
        plain = std::max(plain, v);
        break;
      case Part::Negative:
      case Part::Left:
        negativeX = std::max(negativeX, v);
        break;
      case Part::Positive:
      case Part::Right:
        positiveX = std::max(positiveX, v);
        break;
      case Part::Down:
        negativeY = std::max(negativeY, v);
        break;
      case Part::Up:
        positiveY = std::max(positiveY, v);
        break;
    }
    // The strict comparison lets the earlier binding win a tie.
    if (v > strongest) strongest = v, by = {b.control, from, device.IsNoisy(b.control, from)};
  }
  // Opposite directions cancel out: Left and Right both at 1 give x = 0. A button takes plain
  // alone, so bindings with a part don't press it.
  const Vector2 value = type_ == Type::Button ? Vector2(plain, 0.0f)
                                              : Vector2(plain + positiveX - negativeX, positiveY - negativeY);
  const bool active = type_ == Type::Button ? plain >= kPressPoint : value != Vector2(0.0f);
  const bool changed = value != value_;
  const bool wasActive = active_;
  value_ = value;
  active_ = active;
  // Not updated on release, so canceled still names the control that last held the action.
  if (active) lastControl_ = by;
  if (active && !wasActive) started.Invoke({this, lastControl_, InputActionPhase::Started});
  if (active && (type_ == Type::Button ? !wasActive : changed))
    Raise(performed, InputActionPhase::Performed);
  else if (!active && wasActive)
    Raise(canceled, InputActionPhase::Canceled);
}

}  // namespace engine::actions
