/*
 * Sets the highlighted state before the two flips, which together leave the enabled flag as it
 * was.
 */
#include "interaction/highlight/HighlightEffectHelper.h"

namespace Roadmoor {

void HighlightEffectHelper::SetHighlighted(engine::HighlightEffect* effect, bool state) {
  if (!effect) return;
  effect->highlighted = state;
  effect->SetEnabled(!effect->enabled());
  effect->SetEnabled(!effect->enabled());
}

}  // namespace Roadmoor
