/*
 * Stretches a canvas that has no canvas above it over the screen as it wakes, and hands forced
 * updates to the layout rebuilder.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  Node* parent = node().parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildMarked(); }

void Canvas::Awake() {
  if (!isRootCanvas()) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) rect = &node().AddComponent<RectTransform>();
  // With both anchors and the pivot at zero, sizeDelta is the whole size: a 1920 by 1080 screen
  // gives a rect from (0, 0) to (1920, 1080).
  rect->SetAnchorMin(Vector2(0));
  rect->SetAnchorMax(Vector2(0));
  rect->SetPivot(Vector2(0));
  rect->SetAnchoredPosition(Vector2(0));
  rect->SetSizeDelta(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

}  // namespace engine
