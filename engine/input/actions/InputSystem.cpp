/*
 * Answers questions about layouts and turns binding path text into a binding. ParseBindingPath
 * splits the path, picks the kind of control from the layout and looks the name up within that
 * kind; a failure at any step yields nullopt.
 */
#include "engine/input/actions/InputSystem.h"

#include "engine/input/ControlNames.h"
#include "engine/input/DeviceLayouts.h"
#include "engine/input/ScriptedDevice.h"

namespace engine::actions {

std::vector<const InputDevice*> InputSystem::devices() { return ScriptedDevice::ForCurrentWorld().devices(); }

bool InputSystem::IsMatch(const InputDevice& device, std::string_view pattern) {
  // Fewer than three characters leave no room for a name between the brackets.
  if (pattern.size() < 3 || pattern.front() != '<' || pattern.back() != '>') return false;
  return IsLayoutOf(device.layout, pattern.substr(1, pattern.size() - 2));
}

std::optional<InputBinding> InputSystem::ParseBindingPath(std::string_view path) {
  const std::size_t close = path.find(">/");
  if (path.empty() || path.front() != '<' || close == std::string_view::npos) return std::nullopt;
  // With close at 9, as in the Keyboard path to LeftArrow, the layout is the 8 characters from 1
  // and the name starts at 11.
  const std::string_view layout = path.substr(1, close - 1), name = path.substr(close + 2);
  if (!IsKnownLayout(layout)) return std::nullopt;
  const Control::Kind kind = IsLayoutOf(layout, "Keyboard")      ? Control::Kind::Key
                             : IsLayoutOf(layout, "Mouse")       ? Control::Kind::Mouse
                             : IsLayoutOf(layout, "Touchscreen") ? Control::Kind::Touch
                                                                 : Control::Kind::Gamepad;
  const std::optional<Control> control = ControlNamed(kind, name);
  if (!control) return std::nullopt;
  InputBinding binding;
  binding.control = *control;
  binding.layout = std::string(layout);
  return binding;
}

}  // namespace engine::actions
