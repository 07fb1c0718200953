#pragma once
// Animation: the legacy animation component. It holds clips under names, each with an
// AnimationState (time, speed, wrap mode, enabled = playing). Playing states advance by the
// scaled frame time in the frame's animation step (AnimationStep.h), while the component is
// enabled on an active node. A Once clip that reaches its end stops and rewinds; Loop
// wraps; ClampForever holds the last frame and keeps playing.
// What this stand-in cannot do: blending, layers and ping-pong wrapping.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationState {
 public:
  AnimationState(std::string name, AnimationClipPtr clip, WrapMode wrapMode);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const AnimationClipPtr& clip() const { return clip_; }
  [[nodiscard]] float length() const { return clip_->length; }
  [[nodiscard]] float time() const { return time_; }
  void SetTime(float time) { time_ = time; }
  // time / length; 0 for a clip without length.
  [[nodiscard]] float normalizedTime() const;
  void SetNormalizedTime(float normalizedTime) { time_ = normalizedTime * length(); }
  [[nodiscard]] float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  [[nodiscard]] WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  friend class Animation;
  // Moves the state on by dt seconds of its own time, applying its wrap mode.
  void Advance(float dt);

  std::string name_;
  AnimationClipPtr clip_;
  WrapMode wrapMode_;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  bool enabled_ = false;
};

class Animation : public Component {
 public:
  // The default clip, played by Play() and at the first frame when playAutomatically is set.
  AnimationClipPtr clip;
  bool playAutomatically = true;
  // The wrap mode of states whose clip says Default.
  WrapMode wrapMode = WrapMode::Default;

  // Adds the clip under newName (a later clip of the same name replaces the earlier one).
  // A clip not marked legacy is refused with an error.
  void AddClip(const AnimationClipPtr& clip, const std::string& newName);
  void RemoveClip(std::string_view name);
  [[nodiscard]] int GetClipCount() const { return static_cast<int>(states_.size()); }
  [[nodiscard]] AnimationClipPtr GetClip(std::string_view name) const;
  // The state of that name, or null.
  [[nodiscard]] AnimationState* operator[](std::string_view name) const;

  // Plays the default clip; false when there is none.
  bool Play();
  // Plays the named state and stops every other one; a state already playing keeps its
  // time. False when no state has that name.
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  [[nodiscard]] bool IsPlaying(std::string_view name) const;
  [[nodiscard]] bool isPlaying() const;
  // Applies the states' current times to the pose at once; there are no poses headless.
  void Sample() {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend class AnimationStep;
  void Advance(float dt);
  [[nodiscard]] AnimationState* Find(std::string_view name) const;
  std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
