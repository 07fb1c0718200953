/*
 * Keeps one world's input state and advances it once per frame. Key, control, stick and finger
 * changes wait in a queue, while gamepads are attached and unplugged at once. Poll ends last
 * frame's taps, applies the queue through the Apply methods, rebuilds the touch list, works out
 * whether anything changed, then updates virtual controls and calls the listeners. The queries
 * read that result without altering it. A file-wide registry finds the device by its world.
 */
#include "engine/input/ScriptedDevice.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/DeviceLayouts.h"

namespace engine {
namespace {

// Each world's device is owned by the hook that polls it, so it dies with the world; the
// registry only watches it, and an expired entry is a world that has gone.
struct Registered {
  World* world;
  std::weak_ptr<ScriptedDevice> device;
  ScriptedDevice* raw;  // read only while `device` has not expired
};
std::vector<Registered> registry;

// Drops entries of worlds that have gone before comparing addresses, as a new world may be given
// an old one's address. Returns null without a current world, since no registered world is null.
std::shared_ptr<ScriptedDevice> Find() {
  std::erase_if(registry, [](const Registered& r) { return r.device.expired(); });
  World* world = World::TryCurrent();
  const auto it =
      std::find_if(registry.begin(), registry.end(), [&](const Registered& r) { return r.world == world; });
  return it == registry.end() ? nullptr : it->device.lock();
}

constexpr int Index(GamepadControl control) { return static_cast<int>(control); }
constexpr bool InRange(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

// Asked every frame by readers of the keys and touches: no reference counting on this path.
ScriptedDevice* ScriptedDevice::FindForCurrentWorld() {
  World* world = World::TryCurrent();
  for (const Registered& r : registry)
    if (r.world == world && !r.device.expired()) return r.raw;
  return nullptr;
}

std::shared_ptr<ScriptedDevice> ScriptedDevice::ShareForCurrentWorld() {
  if (auto device = Find()) return device;
  World& world = World::Current();
  auto device = std::make_shared<ScriptedDevice>();
  world.AddPhaseHook(FramePhase::PollInput, Delegate<void()>([device] { device->Poll(); }));
  registry.push_back({&world, device, device.get()});
  return device;
}

// The temporary shared pointer ends with the statement, but the hook still owns the device, so the
// reference stays good as long as the world keeps its hook.
ScriptedDevice& ScriptedDevice::ForCurrentWorld() { return *ShareForCurrentWorld(); }

ScriptedDevice::ScriptedDevice()
    : keyboard_{1, "Keyboard", "Keyboard", 1, 0},
      mouse_{2, "Mouse", "Mouse", 2, 0},
      touchscreen_{3, "Touchscreen", "Touchscreen", 6, 0} {}

int ScriptedDevice::AttachGamepad(std::string name, std::string layout, int deviceClass, int deviceStyle) {
  // Ids 1 to 3 are the fixed devices, so the first gamepad gets 4. Pads are never erased, only
  // flagged removed, so ids and indices are not used twice.
  const int id = static_cast<int>(pads_.size()) + 4;
  Pad& pad = pads_.emplace_back();
  pad.device = std::make_unique<InputDevice>(
      InputDevice{id, std::move(name), std::move(layout), deviceClass, deviceStyle});
  onDeviceChange.Invoke(*pads_.back().device, DeviceChange::Added);
  return static_cast<int>(pads_.size()) - 1;
}

ScriptedDevice::Pad* ScriptedDevice::FindPad(int gamepad) {
  return InRange(gamepad, pads_.size()) && !pads_[static_cast<std::size_t>(gamepad)].removed
             ? &pads_[static_cast<std::size_t>(gamepad)]
             : nullptr;
}

void ScriptedDevice::SetConnected(int gamepad, bool connected, DeviceChange change) {
  Pad* pad = FindPad(gamepad);
  // Repeating the present state does nothing and raises no event, except for a removal: an
  // unplugged gamepad is already not connected and must still be removable.
  if (!pad || (pad->connected == connected && change != DeviceChange::Removed)) return;
  pad->connected = connected;
  pad->removed = change == DeviceChange::Removed;
  // The controls go to zero at once, without waiting for a poll. The next poll copies these zeros
  // into previous and would see no difference, so unplugged_ carries the change over to changed_.
  pad->value.fill(0.0f);
  pad->held.reset();
  pad->releaseNext.reset();
  unplugged_ = true;
  onDeviceChange.Invoke(*pad->device, change);
}

void ScriptedDevice::DisconnectGamepad(int gamepad) {
  SetConnected(gamepad, false, DeviceChange::Disconnected);
}
void ScriptedDevice::ReconnectGamepad(int gamepad) { SetConnected(gamepad, true, DeviceChange::Reconnected); }
void ScriptedDevice::RemoveGamepad(int gamepad) { SetConnected(gamepad, false, DeviceChange::Removed); }

void ScriptedDevice::MarkNoisy(GamepadControl control, int gamepad) {
  if (Pad* pad = FindPad(gamepad); pad && InRange(Index(control), kGamepadControlCount))
    pad->noisy.set(static_cast<std::size_t>(Index(control)));
}

bool ScriptedDevice::IsNoisy(Control control, const InputDevice* device) const {
  if (control.kind != Control::Kind::Gamepad || !device || !InRange(control.code, kGamepadControlCount))
    return false;
  for (const Pad& pad : pads_)
    if (pad.device.get() == device) return pad.noisy[static_cast<std::size_t>(control.code)];
  return false;
}

void ScriptedDevice::AddVirtualControls(VirtualControls* controls) {
  if (controls && std::find(virtual_.begin(), virtual_.end(), controls) == virtual_.end())
    virtual_.push_back(controls);
}

void ScriptedDevice::RemoveVirtualControls(VirtualControls* controls) { std::erase(virtual_, controls); }

void ScriptedDevice::QueueKey(KeyCode key, Change change) {
  const int code = static_cast<int>(key);
  // Joystick buttons become controls of gamepad 0, counted from Action1: JoystickButton2 is 2 past
  // JoystickButton0 and so gives the control 2 past Action1. Other codes, even None, are queued as
  // keys and sorted out in ApplyKey.
  if (code >= static_cast<int>(KeyCode::JoystickButton0) && InRange(code, kKeyCodeCount)) {
    if (pads_.empty()) AttachGamepad("Gamepad", "Gamepad", 3, 0);
    QueuePad(0,
             static_cast<GamepadControl>(Index(GamepadControl::Action1) + code -
                                         static_cast<int>(KeyCode::JoystickButton0)),
             change);
    return;
  }
  queued_.push_back({Target::Key, change, code, 0, {}});
}

void ScriptedDevice::MoveStick(GamepadStick stick, Vector2 position, int gamepad) {
  queued_.push_back({Target::Stick, Change::Move, static_cast<int>(stick), gamepad, position});
}

void ScriptedDevice::Poll() {
  // down_ starts empty each poll and up_ starts with the taps now ending. Both also lock a key in
  // ApplyKey: press Space twice at once and it is down in poll 1, up in poll 2 and down again in
  // poll 3.
  down_.reset();
  // Last frame's taps come up.
  up_ = releaseNext_;
  pressed_ &= ~releaseNext_;
  releaseNext_.reset();
  bool fingersChanged = false;
  for (Pad& pad : pads_) {
    // previous must be copied before the taps are zeroed, or GetKeyUp would not see the fall from
    // pressed to released.
    pad.previous = pad.value;
    for (std::size_t i = 0; i < kGamepadControlCount; ++i)
      if (pad.releaseNext[i]) pad.value[i] = 0.0f;
    // A tap that ends now counts as this poll's change, so a new press of the control waits and
    // the release is seen for one frame.
    pad.changedThisPoll = pad.releaseNext;
    pad.releaseNext.reset();
  }
  for (Finger& f : fingers_) {
    f.began = f.moved = false;
    // A tapped finger is marked here but erased only after the queue has run. Until then
    // changedThisPoll makes a new touch with the same id wait, so it starts as a fresh finger in
    // the next poll.
    f.lifting = f.changedThisPoll = f.releaseNext;
    fingersChanged |= f.releaseNext;
  }
  const Vector2 lastMotion = motion_;
  motion_ = queuedMotion_;
  queuedMotion_ = Vector2(0.0f);
  const Vector2 lastPosition = position_;
  // A set position replaces the old one before motion is added: from (10, 10), setting (100, 50)
  // and moving by (5, 0) gives (105, 50).
  if (positionQueued_) position_ = queuedPosition_;
  positionQueued_ = false;
  position_ += motion_;

  // A control changes at most once a frame: a change queued behind another waits for the next.
  later_.clear();
  for (const Queued& q : queued_) {
    bool applied = true;
    switch (q.target) {
      case Target::Key:
        applied = ApplyKey(q);
        break;
      case Target::Pad:
        applied = ApplyPad(q);
        break;
      case Target::Stick:
        applied = ApplyStick(q);
        break;
      case Target::Finger:
        applied = ApplyFinger(q);
        fingersChanged |= applied;
        break;
    }
    if (!applied) later_.push_back(q);
  }
  // The waiting changes become the queue before the listeners run, so what a listener queues goes
  // behind them into the next poll.
  std::swap(queued_, later_);
  std::erase_if(fingers_, [](const Finger& f) { return f.lifting; });

  touches_.clear();
  for (const Finger& f : fingers_)
    touches_.push_back({f.id, f.position,
                        f.began ? TouchPhase::Began : (f.moved ? TouchPhase::Moved : TouchPhase::Stationary)});
  changed_ = down_.any() || up_.any() || motion_ != lastMotion || position_ != lastPosition || fingersChanged ||
             unplugged_;
  unplugged_ = false;
  for (const Pad& pad : pads_) changed_ = changed_ || pad.value != pad.previous;
  // Update stands first in the or, so it runs for each virtual device even when changed_ is
  // already true.
  for (VirtualControls* controls : virtual_) changed_ = controls->Update(*this) || changed_;
  listeners_.Invoke(*this);
}

bool ScriptedDevice::ApplyKey(const Queued& q) {
  if (!IsKeyboardOrMouse(q.index)) return true;  // no such key: dropped
  const auto i = static_cast<std::size_t>(q.index);
  if (down_[i] || up_[i]) return false;
  if (q.change == Change::Release) {
    // Releasing a key that is not pressed gives no up mark, since up_ takes the old pressed state
    // before it is cleared.
    up_[i] = pressed_[i];
    pressed_.reset(i);
    held_.reset(i);
    return true;
  }
  // Pressing a key that is already down gives no second down mark. A plain Press on a held key
  // leaves held_ set, so releaseNext_ stays false and the key stays down until Release.
  down_[i] = !pressed_[i];
  pressed_.set(i);
  if (q.change == Change::Hold) held_.set(i);
  releaseNext_[i] = !held_[i];
  return true;
}

bool ScriptedDevice::ApplyPad(const Queued& q) {
  Pad* found = FindPad(q.gamepad);
  // True means the change is finished with, so input for a missing or unplugged gamepad is lost
  // rather than kept until it is plugged in.
  if (!found || !found->connected || !InRange(q.index, kGamepadControlCount)) return true;  // dropped
  Pad& pad = *found;
  const auto i = static_cast<std::size_t>(q.index);
  if (pad.changedThisPoll[i]) return false;
  pad.changedThisPoll.set(i);
  if (q.change == Change::Release) {
    pad.value[i] = 0.0f;
    pad.held.reset(i);
    return true;
  }
  pad.value[i] = 1.0f;
  if (q.change == Change::Hold) pad.held.set(i);
  pad.releaseNext[i] = !pad.held[i];
  return true;
}

bool ScriptedDevice::ApplyStick(const Queued& q) {
  Pad* found = FindPad(q.gamepad);
  if (!found || !found->connected) return true;  // dropped
  Pad& pad = *found;
  const int first = q.index == static_cast<int>(GamepadStick::Left) ? Index(GamepadControl::LeftStickLeft)
                                                                    : Index(GamepadControl::RightStickLeft);
  // Left, right, up, down follow one another in GamepadControl.
  const float halves[4] = {-q.position.x, q.position.x, q.position.y, -q.position.y};
  // All four halves are tested before one is written, so a stick either moves whole or waits
  // whole.
  for (int k = 0; k < 4; ++k)
    if (pad.changedThisPoll[static_cast<std::size_t>(first + k)]) return false;
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(first + k);
    pad.changedThisPoll.set(i);
    // Clamping drops the negative half of each axis: x = -0.5 gives left 0.5 and right 0, and y =
    // 0.25 gives up 0.25 and down 0.
    pad.value[i] = std::clamp(halves[k], 0.0f, 1.0f);
    pad.held[i] = pad.value[i] > 0.0f;
    pad.releaseNext.reset(i);
  }
  return true;
}

bool ScriptedDevice::ApplyFinger(const Queued& q) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == q.index; });
  if (it != fingers_.end() && it->changedThisPoll) return false;
  switch (q.change) {
    case Change::Release:
      if (it != fingers_.end()) fingers_.erase(it);
      return true;
    case Change::Move:
      if (it != fingers_.end()) {
        it->moved = it->moved || it->position != q.position;
        it->position = q.position;
        it->changedThisPoll = true;
      }
      return true;
    case Change::Press:
    case Change::Hold:
      // began comes from Finger's default of true; the start of the next poll clears it, so Began
      // lasts one frame.
      if (it == fingers_.end())
        it = fingers_.insert(fingers_.end(), Finger{q.index, q.position, false, false, false, false});
      it->position = q.position;
      it->held = it->held || q.change == Change::Hold;
      it->releaseNext = !it->held;
      it->changedThisPoll = true;
      return true;
  }
  return true;
}

bool ScriptedDevice::PadButtonPressed(int control, bool previous) const {
  for (const Pad& pad : pads_)
    if ((previous ? pad.previous : pad.value)[static_cast<std::size_t>(control)] >= kPressPoint) return true;
  return false;
}

bool ScriptedDevice::GetKey(KeyCode key) const {
  const int code = static_cast<int>(key);
  if (IsKeyboardOrMouse(code)) return pressed_[static_cast<std::size_t>(code)];
  if (!InRange(code, kKeyCodeCount) || key == KeyCode::None) return false;
  return PadButtonPressed(Index(GamepadControl::Action1) + code - static_cast<int>(KeyCode::JoystickButton0),
                          false);
}

bool ScriptedDevice::GetKeyDown(KeyCode key) const {
  const int code = static_cast<int>(key);
  if (IsKeyboardOrMouse(code)) return down_[static_cast<std::size_t>(code)];
  if (!InRange(code, kKeyCodeCount) || key == KeyCode::None) return false;
  const int pad = Index(GamepadControl::Action1) + code - static_cast<int>(KeyCode::JoystickButton0);
  // Gamepads are taken together: a press on a second pad while the first holds the same button
  // gives no down.
  return PadButtonPressed(pad, false) && !PadButtonPressed(pad, true);
}

bool ScriptedDevice::GetKeyUp(KeyCode key) const {
  const int code = static_cast<int>(key);
  if (IsKeyboardOrMouse(code)) return up_[static_cast<std::size_t>(code)];
  if (!InRange(code, kKeyCodeCount) || key == KeyCode::None) return false;
  const int pad = Index(GamepadControl::Action1) + code - static_cast<int>(KeyCode::JoystickButton0);
  return !PadButtonPressed(pad, false) && PadButtonPressed(pad, true);
}

namespace {
// Sticks and triggers are axes; everything from the d-pad on, bar the triggers, is a button.
constexpr bool IsPadButton(std::size_t i) {
  return i >= static_cast<std::size_t>(Index(GamepadControl::DPadLeft)) &&
         i != static_cast<std::size_t>(Index(GamepadControl::LeftTrigger)) &&
         i != static_cast<std::size_t>(Index(GamepadControl::RightTrigger));
}
}  // namespace

bool ScriptedDevice::anyKey() const {
  if (pressed_.any()) return true;
  for (const Pad& pad : pads_)
    for (std::size_t i = 0; i < kGamepadControlCount; ++i)
      if (IsPadButton(i) && pad.value[i] >= kPressPoint) return true;
  return false;
}

bool ScriptedDevice::anyKeyDown() const {
  if (down_.any()) return true;
  for (const Pad& pad : pads_)
    for (std::size_t i = 0; i < kGamepadControlCount; ++i)
      if (IsPadButton(i) && pad.value[i] >= kPressPoint && pad.previous[i] < kPressPoint) return true;
  return false;
}

// Keys, buttons and touch read 0 or 1, gamepad controls the highest value among the accepted
// devices, and mouse motion the pixels moved in one direction, which can pass 1. An empty layout
// accepts each device, and a given source is set to null whenever the result is 0.
float ScriptedDevice::Value(Control control, const InputDevice** source, std::string_view layout) const {
  const auto accepts = [&](const InputDevice& d) { return layout.empty() || IsLayoutOf(d.layout, layout); };
  const InputDevice* from = nullptr;
  float value = 0.0f;
  switch (control.kind) {
    case Control::Kind::Key:
      if (IsKeyboardOrMouse(control.code)) {
        value = pressed_[static_cast<std::size_t>(control.code)] ? 1.0f : 0.0f;
        from = control.code >= static_cast<int>(KeyCode::Mouse0) ? &mouse_ : &keyboard_;
      } else if (InRange(control.code, kKeyCodeCount) && control.code != 0) {
        return Value(Control::Of(static_cast<GamepadControl>(Index(GamepadControl::Action1) + control.code -
                                                             static_cast<int>(KeyCode::JoystickButton0))),
                     source, layout);
      }
      break;
    case Control::Kind::Mouse:
      if (!InRange(control.code, kMouseControlCount)) break;
      if (control.code < static_cast<int>(MouseControl::NegativeX)) {
        value = pressed_[static_cast<std::size_t>(KeyCode::Mouse0) + static_cast<std::size_t>(control.code)]
                    ? 1.0f
                    : 0.0f;
      } else {
        // Motion is split into one-way controls: with motion (-3, 2), negative x reads 3, positive
        // x 0, negative y 0 and positive y 2. The order here must match MouseControl from
        // NegativeX on.
        const float halves[4] = {-motion_.x, motion_.x, -motion_.y, motion_.y};
        value = std::max(0.0f, halves[control.code - static_cast<int>(MouseControl::NegativeX)]);
      }
      from = &mouse_;
      break;
    case Control::Kind::Gamepad:
      if (!InRange(control.code, kGamepadControlCount)) break;
      for (const Pad& pad : pads_) {
        const float v = pad.value[static_cast<std::size_t>(control.code)];
        // Strictly greater, so the first device keeps a tie, and a virtual device wins only by
        // reading more than the real gamepads.
        if (v > value && accepts(*pad.device)) {
          value = v;
          from = pad.device.get();
        }
      }
      for (const VirtualControls* controls : virtual_) {
        const float v = controls->Value(static_cast<GamepadControl>(control.code));
        if (v > value && accepts(controls->device())) {
          value = v;
          from = &controls->device();
        }
      }
      if (source) *source = value > 0.0f ? from : nullptr;
      return value;
    case Control::Kind::Touch:
      value = fingers_.empty() ? 0.0f : 1.0f;
      from = &touchscreen_;
      break;
  }
  if (from && !accepts(*from)) value = 0.0f;
  if (source) *source = value > 0.0f ? from : nullptr;
  return value;
}

std::vector<const InputDevice*> ScriptedDevice::devices() const {
  std::vector<const InputDevice*> all = {&keyboard_, &mouse_, &touchscreen_};
  for (const Pad& pad : pads_)
    if (pad.connected) all.push_back(pad.device.get());
  return all;
}

}  // namespace engine
