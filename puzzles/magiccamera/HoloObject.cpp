/*
 * Wires its own click to the bound part's MoveObject and then hides its node; without a bound part
 * a click only hides the node.
 */
#include "puzzles/magiccamera/HoloObject.h"

#include "engine/core/Node.h"
#include "puzzles/magiccamera/MagicCameraPart.h"

namespace Roadmoor {

void HoloObject::Awake() {
  MagicCameraObject::Awake();
  onClicked.AddListener({this, &HoloObject::OnHoloObjectClicked});
}

void HoloObject::Start() {
  SetInteractable(false);
  node().SetActive(false);
}

void HoloObject::OnHoloObjectClicked() {
  if (MagicCameraPart* part = boundCameraPart.Get()) part->MoveObject(true);
  node().SetActive(false);
}

}  // namespace Roadmoor
