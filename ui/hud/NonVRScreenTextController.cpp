/*
 * Shows or hides the flat subtitle line; an alpha of 0 or below deactivates the canvas node, and
 * unset references are skipped.
 */
#include "ui/hud/NonVRScreenTextController.h"

#include "engine/core/Node.h"

namespace Roadmoor {

void NonVRScreenTextController::SetScreenTextAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
  if (parentCanvas) parentCanvas->node().SetActive(alpha > 0);
}

void NonVRScreenTextController::Disable() {
  if (parentCanvas) parentCanvas->node().SetActive(false);
}

}  // namespace Roadmoor
