/*
 * Disables the listed components themselves before each write, not just their written copies.
 */
#include "interaction/behaviours/EnforceDisabledComponents.h"

namespace Roadmoor {

void EnforceDisabledComponents::OnBeforeSerialize() {
  if (stopDisabling) return;
  for (const auto& behaviour : behaviours)
    if (behaviour) behaviour->SetEnabled(false);
}

}  // namespace Roadmoor
