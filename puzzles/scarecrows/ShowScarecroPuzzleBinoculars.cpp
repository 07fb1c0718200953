/*
 * Passes show and hide requests for the field view on to the puzzle controller, which is looked up
 * again by asset name on each call. Showing settles renderMethod, and hiding reads that stored
 * value to decide whether the canvas must go off as well. Without a controller the canvas is still
 * switched.
 */
#include "puzzles/scarecrows/ShowScarecroPuzzleBinoculars.h"

#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "interaction/RegisteredActivateable.h"
#include "puzzles/scarecrows/ScarecrowPuzzleController.h"
#include "vr/OXR.h"

namespace Roadmoor {

ScarecrowPuzzleController* ShowScarecroPuzzleBinoculars::Puzzle() {
  const RegisteredActivateable* activateable = GameManager::FindAsset<RegisteredActivateable>("ScarecrowPuzzle").Get();
  return activateable ? activateable->target().GetComponent<ScarecrowPuzzleController>() : nullptr;
}

void ShowScarecroPuzzleBinoculars::ShowCanvas(bool show) const {
  // The lookup by name runs only while binocRTCanvas is empty; when that finds nothing either, the
  // call has no effect.
  if (engine::Node* canvas = binocRTCanvas.Get()) {
    canvas->SetActive(show);
  } else if (const RegisteredActivateable* fallback =
                 GameManager::FindAsset<RegisteredActivateable>("BinocularCanvas").Get()) {
    fallback->target().SetActive(show);
  }
}

void ShowScarecroPuzzleBinoculars::ShowScareCrowPuzzle() {
  if (VR::OXR::enabled) return;
  using Tarnwick::Services::ServiceLocator;
  if (!settings && ServiceLocator::IsInstantiated()) settings = ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>();
  // The service counts only by its presence, none of its values is read. Once found, it replaces a
  // RenderTextures choice, so the canvas test below fails.
  if (settings) renderMethod = SplitViewRenderMethod::ViewportAdjustment;
  if (ScarecrowPuzzleController* puzzle = Puzzle()) puzzle->ShowScareCrowPuzzle(renderMethod);
  if (renderMethod == SplitViewRenderMethod::RenderTextures) ShowCanvas(true);
}

void ShowScarecroPuzzleBinoculars::HideScareCrowPuzzle() {
  if (VR::OXR::enabled) return;
  if (ScarecrowPuzzleController* puzzle = Puzzle()) puzzle->HideScareCrowPuzzle();
  if (renderMethod == SplitViewRenderMethod::RenderTextures) ShowCanvas(false);
}

}  // namespace Roadmoor
