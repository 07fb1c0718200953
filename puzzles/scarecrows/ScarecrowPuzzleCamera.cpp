/*
 * Switches the camera's node and the camera component together; DisableCameraController only
 * switches off, and nothing here turns that controller back on.
 */
#include "puzzles/scarecrows/ScarecrowPuzzleCamera.h"

#include "engine/core/Node.h"
#include "presentation/cameras/PlayerCameraController.h"

namespace Roadmoor {

void ScarecrowPuzzleCamera::SetActive(bool active) {
  node().SetActive(active);
  if (engine::Camera* c = camera.Get()) c->SetEnabled(active);
}

void ScarecrowPuzzleCamera::DisableCameraController() {
  if (PlayerCameraController* c = controller.Get()) c->SetEnabled(false);
}

}  // namespace Roadmoor
