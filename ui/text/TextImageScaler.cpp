/*
 * Switches a rect between the scale recorded in Awake and a multiple of it. Both directions
 * compute from origScale, so a repeated ScaleUp does not enlarge twice. Without a rect they change
 * neither the scale nor scaledUp.
 */
#include "ui/text/TextImageScaler.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Roadmoor {

void TextImageScaler::Awake() {
  if (!rect) rect = GetComponent<engine::RectTransform>();
  if (rect) origScale = rect->node().localScale();
  // Must come after origScale is recorded: a rect at 2 with a multiplier of 1.5 goes to 3, and
  // ScaleBack still returns it to 2.
  if (scaledUp) ScaleUp();
}

engine::RectTransform* TextImageScaler::Rect() {
  if (!rect)
    engine::Log::Error("[TextImageScaler] " + engine::Component::Describe() + " has no rect transform", this);
  return rect.Get();
}

void TextImageScaler::ScaleUp() {
  if (auto* r = Rect()) {
    r->node().SetLocalScale(scaleMultiplier * origScale);
    scaledUp = true;
  }
}

void TextImageScaler::ScaleBack() {
  if (auto* r = Rect()) {
    r->node().SetLocalScale(origScale);
    scaledUp = false;
  }
}

void TextImageScaler::Describe(engine::TypeBuilder<TextImageScaler>& t) {
  t.Field("rect", &TextImageScaler::rect)
      .Field("scaleMultiplier", &TextImageScaler::scaleMultiplier, 1.0f)
      .Field("scaledUp", &TextImageScaler::scaledUp, false)
      .Method("ScaleUp", &TextImageScaler::ScaleUp)
      .Method("ScaleBack", &TextImageScaler::ScaleBack);
}

}  // namespace Roadmoor
