#pragma once
// ScriptedDevice: the key state of one world, fed by a script instead of hardware.
// Pressing and releasing are queued and take effect in frame step 2 (FramePhase::PollInput)
// of the next frame, so a key is "down this frame" for exactly one frame, as a real one is.
// A key changes at most once a frame; a change queued behind another waits a frame.
// The device lives as long as its world's hook does, so no key state outlives a world.
#include <bitset>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class ScriptedDevice {
 public:
  // The device of the current world, made and hooked into its frame on first use.
  static ScriptedDevice& ForCurrentWorld();
  // The device of the current world if it has one; nullptr otherwise (no keys are down).
  static ScriptedDevice* FindForCurrentWorld();

  // Down next frame, up the frame after.
  void Press(KeyCode key) { queued_.push_back({key, Change::Press}); }
  // Down next frame and kept down until Release.
  void Hold(KeyCode key) { queued_.push_back({key, Change::Hold}); }
  // Up next frame.
  void Release(KeyCode key) { queued_.push_back({key, Change::Release}); }

  // Applies what was queued; run by the world in frame step 2.
  void Poll();

  [[nodiscard]] bool GetKey(KeyCode key) const { return pressed_[Index(key)]; }
  [[nodiscard]] bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
  [[nodiscard]] bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
  [[nodiscard]] bool anyKey() const { return pressed_.any(); }
  [[nodiscard]] bool anyKeyDown() const { return down_.any(); }

 private:
  using Keys = std::bitset<kKeyCodeCount>;
  enum class Change { Press, Hold, Release };
  struct Queued {
    KeyCode key;
    Change change;
  };

  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

  std::vector<Queued> queued_;
  Keys pressed_, down_, up_;
  Keys held_;         // kept down until released
  Keys releaseNext_;  // tapped: comes up at the next poll
};

}  // namespace engine
