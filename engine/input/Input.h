#pragma once
// Input: the keys as the game reads them, once per frame after frame step 2. Headless, the
// only device is the scripted one: tests drive it through InputScript, the front end from an
// input file or the terminal's keyboard.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Controls.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedDevice.h"

namespace engine {

class Input {
 public:
  // Held down now.
  [[nodiscard]] static bool GetKey(KeyCode key);
  // Went down this frame.
  [[nodiscard]] static bool GetKeyDown(KeyCode key);
  // Came up this frame.
  [[nodiscard]] static bool GetKeyUp(KeyCode key);
  [[nodiscard]] static bool anyKey();
  [[nodiscard]] static bool anyKeyDown();
  // Fingers on the screen in this frame.
  [[nodiscard]] static int touchCount();
  // The touch at index (0 to touchCount() - 1) of this frame; past the end: finger -1, Ended.
  [[nodiscard]] static ScriptedDevice::Touch GetTouch(int index);
  // Where the mouse is, in pixels of the screen (z is 0).
  [[nodiscard]] static Vector3 mousePosition();
  // The named axis of this frame: "Mouse X" and "Mouse Y" are the mouse motion (right and
  // up positive) at 0.1 per pixel; "Horizontal" is D or the right arrow held (+1) less A or
  // the left arrow (-1) plus the gamepads' left stick across, "Vertical" the same with W or
  // the up arrow, S or the down arrow and the stick up, each clamped to -1..1 (headless
  // there is no smoothing); any other name reads 0.
  [[nodiscard]] static float GetAxis(std::string_view axisName);
  // The same without smoothing: headless, the same values.
  [[nodiscard]] static float GetAxisRaw(std::string_view axisName);
};

// Drives the current world's device from a test or a scripted run (see ScriptedDevice).
class InputScript {
 public:
  // Down next frame, up the frame after.
  static void Press(KeyCode key);
  // Down next frame and kept down until Release.
  static void Hold(KeyCode key);
  // Up next frame.
  static void Release(KeyCode key);
  // Mouse motion of the next frame, in pixels.
  static void MoveMouse(Vector2 delta);
  // The mouse is at the position from the next frame on.
  static void SetMousePosition(Vector2 position);

  // Attached at once; returns the gamepad's index.
  static int AttachGamepad(std::string name, std::string layout, int deviceClass, int deviceStyle);
  static void DisconnectGamepad(int gamepad);
  static void ReconnectGamepad(int gamepad);
  static void Press(GamepadControl control, int gamepad = 0);
  static void Hold(GamepadControl control, int gamepad = 0);
  static void Release(GamepadControl control, int gamepad = 0);
  // Kept at the position until moved again; (0, 0) lets go.
  static void MoveStick(GamepadStick stick, Vector2 position, int gamepad = 0);

  // A finger down for one frame.
  static void Tap(int fingerId, Vector2 position);
  static void HoldTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void ReleaseTouch(int fingerId);
};

}  // namespace engine
