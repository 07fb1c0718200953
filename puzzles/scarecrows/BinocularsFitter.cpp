/*
 * Compares the canvas height with the height a 30:17 picture would have at full width, then sizes
 * the picture by the tighter side and halves the remainder into two equal stripes.
 */
#include "puzzles/scarecrows/BinocularsFitter.h"

namespace Roadmoor {

namespace {
void PlaceStripe(const engine::Ref<engine::RectTransform>& stripe, engine::Vector2 size, engine::Vector2 at) {
  if (engine::RectTransform* rect = stripe.Get()) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
  }
}
}  // namespace

void BinocularsFitter::Fit() {
  const engine::RectTransform* canvas = parentCanvasRect.Get();
  if (!canvas) return;
  const engine::Vector2 size = canvas->rect().size();
  const float w = size.x;
  const float h = size.y;
  if (h > w / ASPECT) {
    // For a 1200 by 800 canvas the picture is 680 high, each stripe 60, and y is 370, so a stripe
    // covers 340 to 400 from the middle.
    const float height = w * 17.0f / 30.0f;
    const float stripe = (h - height) / 2.0f;
    const float y = (height + stripe) / 2.0f;
    if (engine::RectTransform* binoculars = binocularsRect.Get()) binoculars->SetSizeDelta({w, height});
    PlaceStripe(additionalStripe1Rect, {w, stripe}, {0.0f, y});
    PlaceStripe(additionalStripe2Rect, {w, stripe}, {0.0f, -y});
  } else {
    const float width = h * ASPECT;
    const float stripe = (w - width) / 2.0f;
    const float x = (width + stripe) / 2.0f;
    if (engine::RectTransform* binoculars = binocularsRect.Get()) binoculars->SetSizeDelta({width, h});
    PlaceStripe(additionalStripe1Rect, {stripe, h}, {x, 0.0f});
    PlaceStripe(additionalStripe2Rect, {stripe, h}, {-x, 0.0f});
  }
}

}  // namespace Roadmoor
