#pragma once
// Control names as content writes them: a key by its KeyCode name ("Return", "Alpha0"), a
// mouse control by its MouseControl name ("LeftButton", "PositiveX"), a gamepad control by
// its GamepadControl name ("LeftStickUp", "Action1"), and the touchscreen's one control "Press".
#include <optional>
#include <string_view>

#include "engine/input/Controls.h"

namespace engine {

// nullopt when the kind has no control of that name.
[[nodiscard]] std::optional<Control> ControlNamed(Control::Kind kind, std::string_view name);
// The key's name ("None" for KeyCode::None).
[[nodiscard]] std::string_view KeyName(KeyCode key);
// The name content writes for the control ("Press" for the touchscreen's).
[[nodiscard]] std::string_view ControlName(Control control);

}  // namespace engine
