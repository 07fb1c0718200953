#pragma once
// Cursor: the mouse cursor of the screen the game runs on, free or locked to the screen's
// centre, shown or hidden. One for the process, like the screen.
// What this stand-in cannot do: draw a cursor or hold a real pointer.
namespace engine {

enum class CursorLockMode { None = 0, Locked = 1 };

class Cursor {
 public:
  [[nodiscard]] static CursorLockMode lockState() { return lockState_; }
  static void SetLockState(CursorLockMode mode) { lockState_ = mode; }
  [[nodiscard]] static bool visible() { return visible_; }
  static void SetVisible(bool visible) { visible_ = visible; }

 private:
  static inline CursorLockMode lockState_ = CursorLockMode::None;
  static inline bool visible_ = true;
};

}  // namespace engine
