#pragma once
// Where the library's touch-track control sends a drag (as a stick) and a tap (as a button).
namespace engine::devices {

enum class AnalogTarget { None, LeftStick };
enum class ButtonTarget { None, Action1 };

}  // namespace engine::devices
