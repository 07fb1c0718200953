#pragma once
// ScriptedDevice: the input state of one world, fed by a script instead of hardware: keys and
// mouse buttons, mouse motion, gamepads with their controls, and touches. Every change is
// queued and takes effect in frame step 2 (FramePhase::PollInput) of the next frame, so a
// control is "down this frame" for exactly one frame, as a real one is. A key, a gamepad
// control or a finger changes at most once a frame; a change queued behind another waits a
// frame. Mouse motion lasts the frame it is polled in; moves queued within a frame add up.
// The mouse position (pixels, origin bottom left, (0, 0) at first) follows the motion and can
// be set by the script; a position set and a motion in one frame: the motion adds to it.
// A touch is Began in its first frame, then Moved in a frame its finger moved, Stationary
// otherwise; a lifted finger leaves the list in the poll it lifts, so no touch reads Ended.
// After each poll the poll listeners run (the input libraries update there), still in step 2.
// The device lives as long as its world's hook does, so no input state outlives a world.
// A control, gamepad or finger that does not exist reads unpressed and zero. Gamepads are
// attached, unplugged, plugged back in and removed at once, each raising onDeviceChange;
// an unplugged or removed gamepad reads zero and is not among devices().
#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Controls.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

class ScriptedDevice {
 public:
  using PollListener = Delegate<void(const ScriptedDevice&)>;

  struct Touch {
    int fingerId;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
  };

  // A device a library makes up from other input (touch drags read as a stick, say). It is
  // updated in every poll before the poll listeners run, and its gamepad controls read like
  // those of a real gamepad, after the real ones.
  class VirtualControls {
   public:
    virtual ~VirtualControls() = default;
    // Takes this poll's state; true when a control changed.
    virtual bool Update(const ScriptedDevice& device) = 0;
    [[nodiscard]] virtual float Value(GamepadControl control) const = 0;
    [[nodiscard]] virtual const InputDevice& device() const = 0;
  };

  // The device of the current world, made and hooked into its frame on first use.
  static ScriptedDevice& ForCurrentWorld();
  // The same, shared, for a library that must notice when the world's device is gone.
  static std::shared_ptr<ScriptedDevice> ShareForCurrentWorld();
  // The device of the current world if it has one; nullptr otherwise (nothing is down).
  static ScriptedDevice* FindForCurrentWorld();

  ScriptedDevice();

  // --- script: keys and mouse buttons ---
  // Down next frame, up the frame after. A joystick button is pressed on the first gamepad,
  // attached as "Gamepad" when there is none.
  void Press(KeyCode key) { QueueKey(key, Change::Press); }
  // Down next frame and kept down until Release.
  void Hold(KeyCode key) { QueueKey(key, Change::Hold); }
  // Up next frame.
  void Release(KeyCode key) { QueueKey(key, Change::Release); }
  // Mouse motion of the next frame, in pixels.
  void MoveMouse(Vector2 delta) { queuedMotion_ += delta; }
  // The mouse is at the position from the next frame on.
  void SetMousePosition(Vector2 position) {
    queuedPosition_ = position;
    positionQueued_ = true;
  }

  // --- script: gamepads ---
  // Attached at once; returns the gamepad's index.
  int AttachGamepad(std::string name, std::string layout, int deviceClass, int deviceStyle);
  // Unplugged and plugged back in, at once; a removed gamepad never comes back.
  void DisconnectGamepad(int gamepad);
  void ReconnectGamepad(int gamepad);
  void RemoveGamepad(int gamepad);
  // Input the player does not make, such as a headset's tracking.
  void MarkNoisy(GamepadControl control, int gamepad);
  void Press(GamepadControl control, int gamepad = 0) { QueuePad(gamepad, control, Change::Press); }
  void Hold(GamepadControl control, int gamepad = 0) { QueuePad(gamepad, control, Change::Hold); }
  void Release(GamepadControl control, int gamepad = 0) { QueuePad(gamepad, control, Change::Release); }
  // The stick stays at the position (each axis -1 to 1) until moved again; (0, 0) lets go.
  void MoveStick(GamepadStick stick, Vector2 position, int gamepad = 0);

  // --- script: touches ---
  void Tap(int fingerId, Vector2 position) { QueueFinger(fingerId, position, Change::Press); }
  void HoldTouch(int fingerId, Vector2 position) { QueueFinger(fingerId, position, Change::Hold); }
  void MoveTouch(int fingerId, Vector2 position) { QueueFinger(fingerId, position, Change::Move); }
  void ReleaseTouch(int fingerId) { QueueFinger(fingerId, {}, Change::Release); }

  // Applies what was queued, then runs the poll listeners; run by the world in frame step 2.
  void Poll();

  // --- the legacy key query (engine::Input) ---
  [[nodiscard]] bool GetKey(KeyCode key) const;
  [[nodiscard]] bool GetKeyDown(KeyCode key) const;
  [[nodiscard]] bool GetKeyUp(KeyCode key) const;
  // Any key, mouse button or gamepad button (not a stick or trigger).
  [[nodiscard]] bool anyKey() const;
  [[nodiscard]] bool anyKeyDown() const;

  // --- controls as the input libraries read them ---
  // The control's value now; `source` gets the device that gives it (for a gamepad control
  // the first gamepad with the highest value), or nullptr when it reads zero. With a layout,
  // only devices of that layout count (IsLayoutOf).
  [[nodiscard]] float Value(Control control, const InputDevice** source = nullptr,
                            std::string_view layout = {}) const;
  // Whether the control is marked noisy on that device.
  [[nodiscard]] bool IsNoisy(Control control, const InputDevice* device) const;
  [[nodiscard]] Vector2 mouseMotion() const { return motion_; }
  [[nodiscard]] Vector2 mousePosition() const { return position_; }
  [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] int gamepadCount() const { return static_cast<int>(pads_.size()); }
  // Keyboard, mouse, touchscreen, then the plugged-in gamepads in the order they were attached.
  [[nodiscard]] std::vector<const InputDevice*> devices() const;
  [[nodiscard]] const InputDevice& keyboard() const { return keyboard_; }
  [[nodiscard]] const InputDevice& mouse() const { return mouse_; }
  [[nodiscard]] const InputDevice& touchscreen() const { return touchscreen_; }
  // Whether the last poll changed any control; a library may skip a frame that did not.
  [[nodiscard]] bool changed() const { return changed_; }

  void AddPollListener(PollListener listener) { listeners_.Add(std::move(listener)); }
  void RemovePollListener(const PollListener& listener) { listeners_.Remove(listener); }
  // Each stays until removed; remove it before it dies.
  void AddVirtualControls(VirtualControls* controls);
  void RemoveVirtualControls(VirtualControls* controls);

  Event<const InputDevice&, DeviceChange> onDeviceChange{"ScriptedDevice.onDeviceChange"};

 private:
  using Keys = std::bitset<kKeyCodeCount>;
  using PadBits = std::bitset<kGamepadControlCount>;
  enum class Change { Press, Hold, Release, Move };
  enum class Target { Key, Pad, Stick, Finger };
  struct Queued {
    Target target;
    Change change;
    int index;  // key code, gamepad control or stick, finger id
    int gamepad;
    Vector2 position;
  };
  struct Pad {
    std::unique_ptr<InputDevice> device;
    std::array<float, kGamepadControlCount> value{}, previous{};
    PadBits held, releaseNext, changedThisPoll, noisy;
    bool connected = true, removed = false;
  };
  struct Finger {
    int id;
    Vector2 position;
    bool held, releaseNext, changedThisPoll;
    bool lifting;  // tapped last frame: gone after this poll
    bool began = true, moved = false;  // in this poll
  };

  static bool IsKeyboardOrMouse(int key) {
    return key > static_cast<int>(KeyCode::None) && key < static_cast<int>(KeyCode::JoystickButton0);
  }
  void QueueKey(KeyCode key, Change change);
  void QueuePad(int gamepad, GamepadControl control, Change change) {
    queued_.push_back({Target::Pad, change, static_cast<int>(control), gamepad, {}});
  }
  void QueueFinger(int fingerId, Vector2 position, Change change) {
    queued_.push_back({Target::Finger, change, fingerId, 0, position});
  }
  // Each applies one queued change; false when the control already changed this poll.
  bool ApplyKey(const Queued& q);
  bool ApplyPad(const Queued& q);
  bool ApplyStick(const Queued& q);
  bool ApplyFinger(const Queued& q);
  [[nodiscard]] bool PadButtonPressed(int control, bool previous) const;
  Pad* FindPad(int gamepad);
  void SetConnected(int gamepad, bool connected, DeviceChange change);

  std::vector<Queued> queued_, later_;
  Keys pressed_, down_, up_;
  Keys held_;         // kept down until released
  Keys releaseNext_;  // tapped: comes up at the next poll
  Vector2 motion_{0.0f}, queuedMotion_{0.0f};
  Vector2 position_{0.0f}, queuedPosition_{0.0f};
  bool positionQueued_ = false;
  std::vector<Pad> pads_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  InputDevice keyboard_, mouse_, touchscreen_;
  bool changed_ = false;
  bool unplugged_ = false;  // a gamepad went since the last poll: its controls changed
  std::vector<VirtualControls*> virtual_;
  DelegateList<void(const ScriptedDevice&)> listeners_;
};

}  // namespace engine
