#pragma once
// Input: the keys as the game reads them, once per frame after frame step 2. Headless, the
// only device is the script (InputScript); the front end reads no keyboard yet.
#include "engine/input/KeyCode.h"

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
};

// Drives the current world's keys from a test or a scripted run.
class InputScript {
 public:
  // Down next frame, up the frame after.
  static void Press(KeyCode key);
  // Down next frame and kept down until Release.
  static void Hold(KeyCode key);
  // Up next frame.
  static void Release(KeyCode key);
};

}  // namespace engine
