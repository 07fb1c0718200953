#pragma once
// ButtonAction: one named button of the gamepad-and-touch library, driven by its default
// bindings (keys, key combinations, mouse controls, gamepad controls). Its state is taken in
// frame step 2 by the action set that made it; a disabled action reads unpressed and zero.
#include <string>
#include <vector>

#include "engine/input/Controls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/devices/BindingSourceKind.h"

namespace engine {
class ScriptedDevice;
}

namespace engine::devices {

class ActionSet;

// Keys held together.
struct KeyCombination {
  std::vector<KeyCode> keys;
};

class ButtonAction {
 public:
  struct Binding {
    Control control;
    std::vector<KeyCode> combination;  // when not empty, the binding is these keys together
  };

  ButtonAction(std::string name, ActionSet* owner) : name_(std::move(name)), owner_(owner) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] int bindingCount() const { return static_cast<int>(bindings_.size()); }
  // In the order they were added.
  [[nodiscard]] const std::vector<Binding>& bindings() const { return bindings_; }

  // Each call adds one binding; any binding pressed presses the action.
  void AddDefaultBinding(KeyCode key);
  // Pressed while every key of the combination is held; an empty one is not added.
  void AddDefaultBinding(KeyCombination combination);
  void AddDefaultBinding(MouseControl control);
  void AddDefaultBinding(GamepadControl control);

  [[nodiscard]] bool IsPressed() const { return enabled_ && pressed_; }
  [[nodiscard]] bool WasPressed() const { return enabled_ && pressed_ && !lastPressed_; }
  [[nodiscard]] bool WasReleased() const { return enabled_ && !pressed_ && lastPressed_; }
  [[nodiscard]] float Value() const { return enabled_ ? value_ : 0.0f; }
  // Held in the frame before (what WasPressed and WasReleased compare with).
  [[nodiscard]] bool WasPressedLastFrame() const { return enabled_ && lastPressed_; }
  // Forgets the state: unpressed now, so a control still held goes down again next frame.
  void ClearInputState();

 private:
  friend class ActionSet;

  // The highest value of the bindings, with the device and kind of binding that gave it.
  float Read(const ScriptedDevice& device, const InputDevice** source, BindingSourceKind* kind) const;
  void Unsettle() const;

  std::string name_;
  ActionSet* owner_;  // cleared when the set goes
  bool enabled_ = true;
  std::vector<Binding> bindings_;
  float value_ = 0.0f;
  bool pressed_ = false, lastPressed_ = false;
};

}  // namespace engine::devices
