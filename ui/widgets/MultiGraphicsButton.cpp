/*
 * Passes one state change on to the target graphic and the additional ones with the same tint and
 * duration, skipping empty references.
 */
#include "ui/widgets/MultiGraphicsButton.h"

namespace Cindervale::UI {

void MultiGraphicsButton::DoStateTransition(SelectionState state, bool instant) {
  if (!node().activeInHierarchy() || transition != Transition::ColorTint) return;
  const engine::Color tint = TintFor(state);
  // An instant change is a fade of zero seconds, so both cases share the same calls.
  const float seconds = instant ? 0.0f : colors.fadeDuration;
  if (auto* graphic = targetGraphic.Get()) graphic->CrossFadeColor(tint, seconds, true, true);
  for (const auto& g : _additionalGraphics)
    if (auto* graphic = g.Get()) graphic->CrossFadeColor(tint, seconds, true, true);
}

}  // namespace Cindervale::UI
