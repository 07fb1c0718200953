#pragma once
// Device layouts: the kinds of device the input libraries know, each derived from at most one
// other ("XInputController" is a "Gamepad"). A device is of a layout when its own layout is
// that one or derives from it; a layout nobody registered is of itself only.
#include <string_view>

namespace engine {

[[nodiscard]] bool IsLayoutOf(std::string_view deviceLayout, std::string_view layout);
// Whether the engine knows the layout.
[[nodiscard]] bool IsKnownLayout(std::string_view layout);

}  // namespace engine
