/*
 * Plays named legacy clips by moving one clock per state. Awake registers the component with the
 * world's AnimationStep, which then calls Advance each frame for the enabled states until
 * OnDestroy takes the component out. Play and Stop just set flags and times, so no time passes
 * before the next step.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationStep.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

AnimationState::AnimationState(std::string name, AnimationClipPtr clip, WrapMode wrapMode)
    : name_(std::move(name)), clip_(std::move(clip)), wrapMode_(wrapMode) {}

float AnimationState::normalizedTime() const { return length() > 0.0f ? time_ / length() : 0.0f; }

void AnimationState::Advance(float dt) {
  time_ += dt * speed_;
  const float len = length();
  switch (wrapMode_) {
    case WrapMode::Loop:
      // The second fmod brings negative times, from a negative speed, back into range: with length
      // 2, -0.5 becomes 1.5 and 2.5 becomes 0.5. A zero length would make fmod return NaN.
      if (len > 0.0f) time_ = std::fmod(std::fmod(time_, len) + len, len);
      break;
    case WrapMode::ClampForever:
      time_ = std::clamp(time_, 0.0f, len);
      break;
    // Once and Default both end here. Time below zero is an end too, so a state played backwards
    // stops at its start.
    default:
      if (time_ >= len || time_ < 0.0f) {
        enabled_ = false;
        time_ = 0.0f;
      }
      break;
  }
}

void Animation::AddClip(const AnimationClipPtr& newClip, const std::string& newName) {
  if (!newClip) return;
  if (!newClip->legacy) {
    Log::Error("The AnimationClip '" + newClip->name + "' used by the Animation component '" + node().name() +
                   "' must be marked as Legacy.",
               this);
    return;
  }
  // Removing first keeps names unique, so Find has one match at most. It also destroys the old
  // state, and pointers to it go stale.
  RemoveClip(newName);
  const WrapMode mode = newClip->wrapMode != WrapMode::Default ? newClip->wrapMode : wrapMode;
  states_.push_back(std::make_unique<AnimationState>(newName, newClip, mode));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [name](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::Find(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
  AnimationState* state = Find(name);
  return state ? state->clip() : nullptr;
}

AnimationState* Animation::operator[](std::string_view name) const { return Find(name); }

bool Animation::Play() {
  if (!clip) return false;
  // A clip that AddClip refuses leaves no state, and the Play below then returns false.
  if (!Find(clip->name)) AddClip(clip, clip->name);
  return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = Find(name);
  if (!state) return false;
  // The others keep their time, so a later Play resumes them there; Stop would rewind them.
  for (const auto& other : states_)
    if (other.get() != state) other->enabled_ = false;
  state->enabled_ = true;
  return true;
}

void Animation::Stop() {
  for (const auto& s : states_) {
    s->enabled_ = false;
    s->time_ = 0.0f;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = Find(name)) {
    state->enabled_ = false;
    state->time_ = 0.0f;
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  AnimationState* state = Find(name);
  return state && state->enabled();
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

void Animation::Awake() { AnimationStep::ForCurrentWorld().Add(*this); }

void Animation::Start() {
  if (playAutomatically) Play();
}

void Animation::OnDestroy() { AnimationStep::ForCurrentWorld().Remove(*this); }

void Animation::Advance(float dt) {
  for (const auto& s : states_)
    if (s->enabled_) s->Advance(dt);
}

}  // namespace engine
