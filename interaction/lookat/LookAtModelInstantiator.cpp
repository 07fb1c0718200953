/*
 * Runs the supplied copy function and readies its result for a later showing; the position and the
 * layer both depend on whether VR is enabled.
 */
#include "interaction/lookat/LookAtModelInstantiator.h"

#include "engine/core/Layers.h"
#include "vr/OXR.h"

namespace Roadmoor {

engine::Node* LookAtModelInstantiator::InstantiateLookAtModel(const engine::NodeTemplate& lookAtModel) const {
  engine::Node* model = instantiatorFunc ? instantiatorFunc(lookAtModel) : nullptr;
  if (!model) return nullptr;
  if (VR::OXR::enabled) model->SetPosition(defaultPosition);
  // Off until the object list picks it by name; SetLayer still reaches inactive nodes.
  model->SetActive(false);
  SetLayer(*model, GetDesiredLayer());
  return model;
}

int LookAtModelInstantiator::GetDesiredLayer() const {
  return VR::OXR::enabled ? engine::LayerMask::NameToLayer("UI") : lookAtLayerID;
}

void LookAtModelInstantiator::SetLayer(engine::Node& model, int desiredLayer) {
  if (desiredLayer >= 0) model.SetLayerRecursively(desiredLayer);
}

}  // namespace Roadmoor
