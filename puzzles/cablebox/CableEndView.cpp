/*
 * Shows the state of a cable end: UpdateView refreshes the view of the wanted cable and then the
 * bulb, while UpdateSuccess refreshes the bulb alone.
 */
#include "puzzles/cablebox/CableEndView.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "puzzles/cablebox/CableNode.h"
#include "puzzles/cablebox/DesiredCableDataView.h"

namespace Roadmoor {

void CableEndView::UpdateView() {
  const CableEnd* end = _model.Get();
  if (!end) return;
  if (DesiredCableDataView* desired = desiredCableDataUI.Get())
    IGenericViewExtensions::SetAndUpdateView(*desired, end->desiredCableData);
  UpdateSuccess();
}

void CableEndView::UpdateSuccess() {
  const CableEnd* end = _model.Get();
  engine::Renderer* bulb = lightBulb.Get();
  if (!end || !bulb) return;
  const std::shared_ptr<engine::Material>& material =
      !end->connectedNode ? neutralMaterial : end->IsInputSatisfied() ? successMaterial : failureMaterial;
  // An empty list gets one slot first, as index 0 would be out of range; further slots keep their
  // materials.
  if (bulb->sharedMaterials.empty()) bulb->sharedMaterials.resize(1);
  bulb->sharedMaterials[0] = material;
}

}  // namespace Roadmoor
