#pragma once
// AnimatorOverrideController: a base controller whose clips are replaced by name. Its slots
// are the distinct clip names of the base's states; an animator running it plays a state
// with the slot's clip (and that clip's length) when the slot is filled.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorOverrideController {
 public:
  explicit AnimatorOverrideController(AnimatorControllerPtr base);

  [[nodiscard]] const AnimatorControllerPtr& runtimeAnimatorController() const { return base_; }
  // The clip in the slot; null when the slot is empty or the base has no clip of that name.
  [[nodiscard]] AnimationClipPtr Get(std::string_view slot) const;
  // Fills (or with null empties) the slot; a name that is no slot changes nothing and
  // gives false.
  bool Set(std::string_view slot, AnimationClipPtr clip);
  [[nodiscard]] int overridesCount() const { return static_cast<int>(slots_.size()); }

 private:
  AnimatorControllerPtr base_;
  std::vector<std::pair<std::string, AnimationClipPtr>> slots_;
};

}  // namespace engine
