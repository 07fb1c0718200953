/*
 * Creates a crosshair at the trigger's place and forwards the mouse events to it; a press also
 * spawns a popup that carries the score drawn in Awake.
 */
#include "puzzles/shootinggallery/HighscorePopupTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/SceneManager.h"
#include "puzzles/shootinggallery/Crosshair.h"
#include "puzzles/shootinggallery/Highscore3D_Popup.h"

namespace Roadmoor {

void HighscorePopupTrigger::Awake() {
  // The upper bound is exclusive, so the score runs from 100 to 900 in steps of 100.
  score = 100 * engine::Random::Shared().Range(1, 10);
  if (!crosshair) return;
  engine::Node* instance = engine::SceneManager::Instantiate(*crosshair);
  if (!instance) return;
  instance->SetPosition(node().position());
  // Holds only while the crosshair has no camera to face; otherwise Crosshair::Update replaces it
  // with the distance scale.
  instance->SetLocalScale(engine::Vector3(CROSSHAIR_SCALE));
  crosshairInstance = instance->GetComponent<Crosshair>();
  if (Crosshair* aim = crosshairInstance.Get()) aim->OrientTowards(cameraTransform.Get());
  else engine::Log::Error("[HighscorePopupTrigger] (" + node().name() + ") the crosshair template has no Crosshair", this);
}

void HighscorePopupTrigger::OnMouseEnter() {
  if (Crosshair* aim = crosshairInstance.Get()) aim->StartAim();
}

void HighscorePopupTrigger::OnMouseExit() {
  if (Crosshair* aim = crosshairInstance.Get()) aim->StopAim();
}

void HighscorePopupTrigger::OnMouseDown() {
  if (popupTemplate)
    if (engine::Node* instance = engine::SceneManager::Instantiate(*popupTemplate)) {
      instance->SetPosition(node().position());
      if (Highscore3D_Popup* popup = instance->GetComponent<Highscore3D_Popup>()) popup->Show(node().position(), score);
    }
  node().SetActive(false);
  // Hit starts its routine on the crosshair component, not on the trigger that was just hidden.
  if (Crosshair* aim = crosshairInstance.Get()) aim->Hit();
}

}  // namespace Roadmoor
