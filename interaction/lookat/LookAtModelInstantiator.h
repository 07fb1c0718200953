#pragma once
// LookAtModelInstantiator: makes one look-at model from its template: a copy made by the
// display (under its container), switched off, on the layer the models are drawn on ("UI"
// in VR, where it also stands at the display's position; the look-at layer otherwise).
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/data/NodeTemplate.h"

namespace Roadmoor {

class LookAtModelInstantiator {
 public:
  using InstantiatorFunc = std::function<engine::Node*(const engine::NodeTemplate&)>;

  LookAtModelInstantiator(InstantiatorFunc func, const engine::Vector3& position, int layer)
      : instantiatorFunc(std::move(func)), defaultPosition(position), lookAtLayerID(layer) {}

  InstantiatorFunc instantiatorFunc;
  engine::Vector3 defaultPosition;
  int lookAtLayerID;

  // Null when the copy could not be made.
  engine::Node* InstantiateLookAtModel(const engine::NodeTemplate& lookAtModel) const;
  [[nodiscard]] int GetDesiredLayer() const;
  // The model and every descendant, inactive ones included; a layer below 0 (no such layer)
  // leaves them as they are.
  static void SetLayer(engine::Node& model, int desiredLayer);
};

}  // namespace Roadmoor
