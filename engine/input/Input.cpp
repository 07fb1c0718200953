/*
 * Answers the game's input queries from the current world's scripted device and passes scripted
 * inputs on to it. Queries look the device up through a call that can give null, and then answer
 * as if nothing were held, moved or touched; the script calls use the device they get directly.
 * Nothing is kept here between calls, so the two sides meet only in the device.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/ScriptedDevice.h"

namespace engine {
namespace {

// Reads the current world's device; a world nobody scripted has no key down.
template <class Read>
bool Ask(Read read) {
  // Looked up on every call, so the answer follows the current world. The && below keeps read from
  // running on a null device.
  const ScriptedDevice* device = ScriptedDevice::FindForCurrentWorld();
  return device && read(*device);
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return Ask([&](const ScriptedDevice& d) { return d.GetKey(key); });
}
bool Input::GetKeyDown(KeyCode key) {
  return Ask([&](const ScriptedDevice& d) { return d.GetKeyDown(key); });
}
bool Input::GetKeyUp(KeyCode key) {
  return Ask([&](const ScriptedDevice& d) { return d.GetKeyUp(key); });
}
bool Input::anyKey() {
  return Ask([](const ScriptedDevice& d) { return d.anyKey(); });
}
bool Input::anyKeyDown() {
  return Ask([](const ScriptedDevice& d) { return d.anyKeyDown(); });
}
// Zero without a device, so a loop over the touches never starts.
int Input::touchCount() {
  const ScriptedDevice* device = ScriptedDevice::FindForCurrentWorld();
  return device ? device->touchCount() : 0;
}

ScriptedDevice::Touch Input::GetTouch(int index) {
  const ScriptedDevice* device = ScriptedDevice::FindForCurrentWorld();
  // The range test comes before the cast to size_t below, which would turn -1 into a huge index.
  // With two touches, indices 0 and 1 are valid and 2 gets the finger -1 result.
  if (!device || index < 0 || index >= device->touchCount()) return {-1, Vector2(0.0f), TouchPhase::Ended};
  return device->touches()[static_cast<std::size_t>(index)];
}

Vector3 Input::mousePosition() {
  const ScriptedDevice* device = ScriptedDevice::FindForCurrentWorld();
  const Vector2 position = device ? device->mousePosition() : Vector2(0.0f);
  return {position.x, position.y, 0.0f};
}

// Axis names are matched exactly, case included: "mouse x" falls through to the final 0.
float Input::GetAxis(std::string_view axisName) {
  // The engine's default axis sensitivity.
  constexpr float PER_PIXEL = 0.1f;
  const ScriptedDevice* device = ScriptedDevice::FindForCurrentWorld();
  if (!device) return 0.0f;
  // Mouse axes skip the clamp the key axes get: 30 pixels of motion read as about 3.0.
  if (axisName == "Mouse X") return device->mouseMotion().x * PER_PIXEL;
  if (axisName == "Mouse Y") return device->mouseMotion().y * PER_PIXEL;
  const auto axis = [&](KeyCode plus, KeyCode plusArrow, KeyCode minus, KeyCode minusArrow, GamepadControl stickPlus,
                        GamepadControl stickMinus) {
    const auto held = [&](KeyCode key) { return device->GetKey(key) ? 1.0f : 0.0f; };
    // The max counts a key and its arrow once: D with the right arrow is 1, not 2. Adding A brings
    // it to 1 - 1 = 0.
    const float keys = std::max(held(plus), held(plusArrow)) - std::max(held(minus), held(minusArrow));
    // The two directions are separate controls, so their difference gives the signed position.
    const float stick = device->Value(Control::Of(stickPlus)) - device->Value(Control::Of(stickMinus));
    // Keys and stick add up before the clamp: D with the stick at 0.5 right makes 1.5 and reads 1,
    // while D with the stick at 0.5 left reads 0.5.
    return std::clamp(keys + stick, -1.0f, 1.0f);
  };
  if (axisName == "Horizontal")
    return axis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow, GamepadControl::LeftStickRight,
                GamepadControl::LeftStickLeft);
  if (axisName == "Vertical")
    return axis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow, GamepadControl::LeftStickUp,
                GamepadControl::LeftStickDown);
  return 0.0f;
}

// Shares GetAxis's result, so a change to the scale or clamp there shows up here too.
float Input::GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

void InputScript::Press(KeyCode key) { ScriptedDevice::ForCurrentWorld().Press(key); }
void InputScript::Hold(KeyCode key) { ScriptedDevice::ForCurrentWorld().Hold(key); }
void InputScript::Release(KeyCode key) { ScriptedDevice::ForCurrentWorld().Release(key); }
void InputScript::MoveMouse(Vector2 delta) { ScriptedDevice::ForCurrentWorld().MoveMouse(delta); }
void InputScript::SetMousePosition(Vector2 position) {
  ScriptedDevice::ForCurrentWorld().SetMousePosition(position);
}

// The strings are taken by value and moved on to the device. The index returned is what the other
// gamepad calls expect as their gamepad argument, which defaults to 0 in the control and stick
// calls.
int InputScript::AttachGamepad(std::string name, std::string layout, int deviceClass, int deviceStyle) {
  return ScriptedDevice::ForCurrentWorld().AttachGamepad(std::move(name), std::move(layout), deviceClass,
                                                         deviceStyle);
}
void InputScript::DisconnectGamepad(int gamepad) {
  ScriptedDevice::ForCurrentWorld().DisconnectGamepad(gamepad);
}
void InputScript::ReconnectGamepad(int gamepad) {
  ScriptedDevice::ForCurrentWorld().ReconnectGamepad(gamepad);
}
void InputScript::Press(GamepadControl control, int gamepad) {
  ScriptedDevice::ForCurrentWorld().Press(control, gamepad);
}
void InputScript::Hold(GamepadControl control, int gamepad) {
  ScriptedDevice::ForCurrentWorld().Hold(control, gamepad);
}
void InputScript::Release(GamepadControl control, int gamepad) {
  ScriptedDevice::ForCurrentWorld().Release(control, gamepad);
}
void InputScript::MoveStick(GamepadStick stick, Vector2 position, int gamepad) {
  ScriptedDevice::ForCurrentWorld().MoveStick(stick, position, gamepad);
}

void InputScript::Tap(int fingerId, Vector2 position) {
  ScriptedDevice::ForCurrentWorld().Tap(fingerId, position);
}
void InputScript::HoldTouch(int fingerId, Vector2 position) {
  ScriptedDevice::ForCurrentWorld().HoldTouch(fingerId, position);
}
void InputScript::MoveTouch(int fingerId, Vector2 position) {
  ScriptedDevice::ForCurrentWorld().MoveTouch(fingerId, position);
}
void InputScript::ReleaseTouch(int fingerId) { ScriptedDevice::ForCurrentWorld().ReleaseTouch(fingerId); }

}  // namespace engine
