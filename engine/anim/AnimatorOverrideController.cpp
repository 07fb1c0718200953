/*
 * Collects the base controller's clip names once, at construction, then finds or replaces clips by
 * a linear search over that fixed list of slots.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include <algorithm>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(AnimatorControllerPtr base) : base_(std::move(base)) {
  if (!base_) return;
  // Slots keep the order in which names are first met, without repeats or empty names: states with
  // clips Run, Idle, Run give two slots, Run and Idle, both null.
  for (const auto& layer : base_->layers)
    for (const auto& state : layer.states)
      if (!state.clip.empty() &&
          std::none_of(slots_.begin(), slots_.end(), [&](const auto& s) { return s.first == state.clip; }))
        slots_.emplace_back(state.clip, nullptr);
}

AnimationClipPtr AnimatorOverrideController::Get(std::string_view slot) const {
  for (const auto& s : slots_)
    if (s.first == slot) return s.second;
  return nullptr;
}

bool AnimatorOverrideController::Set(std::string_view slot, AnimationClipPtr clip) {
  for (auto& s : slots_) {
    if (s.first != slot) continue;
    s.second = std::move(clip);
    return true;
  }
  return false;
}

}  // namespace engine
