/*
 * Keeps a button's bindings and reduces them to one reading for its set. Read returns the
 * strongest value along with the device and kind behind it, and the set derives the pressed state
 * from that.
 */
#include "engine/input/devices/ButtonAction.h"

#include <algorithm>

#include "engine/input/ScriptedDevice.h"
#include "engine/input/devices/ActionSet.h"

namespace engine::devices {

void ButtonAction::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Unsettle();
}

void ButtonAction::AddDefaultBinding(KeyCode key) { bindings_.push_back({Control::Of(key), {}}); }
void ButtonAction::AddDefaultBinding(KeyCombination combination) {
  // An empty combination has no front key, and Read would take it for a single control.
  if (!combination.keys.empty())
    bindings_.push_back({Control::Of(combination.keys.front()), std::move(combination.keys)});
}
void ButtonAction::AddDefaultBinding(MouseControl control) {
  bindings_.push_back({Control::Of(control), {}});
}
void ButtonAction::AddDefaultBinding(GamepadControl control) {
  bindings_.push_back({Control::Of(control), {}});
}

void ButtonAction::ClearInputState() {
  value_ = 0.0f;
  pressed_ = lastPressed_ = false;
  Unsettle();
}

void ButtonAction::Unsettle() const {
  // The owner is null once the set is gone.
  if (owner_) owner_->settled_ = false;
}

float ButtonAction::Read(const ScriptedDevice& device, const InputDevice** source,
                         BindingSourceKind* kind) const {
  float best = 0.0f;
  for (const Binding& b : bindings_) {
    const InputDevice* from = nullptr;
    float value = 0.0f;
    if (b.combination.empty()) {
      value = device.Value(b.control, &from);
    } else {
      value = 1.0f;
      // A combination is as strong as its weakest key: 1 and 0 give 0.
      for (KeyCode key : b.combination) value = std::min(value, device.Value(Control::Of(key), &from));
    }
    // Strict, so the earlier binding wins a tie and a reading of zero leaves source and kind as
    // the caller set them.
    if (value <= best) continue;
    best = value;
    *source = from;
    switch (b.control.kind) {
      case Control::Kind::Key:
        *kind = BindingSourceKind::Key;
        break;
      case Control::Kind::Mouse:
        *kind = BindingSourceKind::Mouse;
        break;
      default:
        *kind = from && from->deviceClass != 0 ? BindingSourceKind::Device : BindingSourceKind::UnknownDevice;
        break;
    }
  }
  return best;
}

}  // namespace engine::devices
