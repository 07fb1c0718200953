/*
 * Turns the loaded content fields into a working override controller: first the base with its
 * slots, then the listed clips.
 */
#include "engine/anim/AnimatorOverrideControllerAsset.h"

#include "engine/core/Log.h"

namespace engine {

void AnimatorOverrideControllerAsset::Awake() {
  if (!controller) {
    Log::Error("The override controller '" + path() + "' has no controller", this);
    return;
  }
  // The constructor passed a null base, so there are no slots until this assignment; it must
  // precede Set. The aliasing pointer shares ownership of the asset while pointing at its
  // AnimatorController part.
  static_cast<AnimatorOverrideController&>(*this) =
      AnimatorOverrideController(AnimatorControllerPtr(controller, controller.get()));
  for (const auto& o : overrides)
    if (!Set(o.slot, o.clip))
      Log::Error("The override controller '" + path() + "' overrides '" + o.slot +
                     "', which is no clip of its controller",
                 this);
}

}  // namespace engine
