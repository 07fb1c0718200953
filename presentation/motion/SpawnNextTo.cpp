/*
 * Fills in a default for targetObjectRep; one already assigned is kept.
 */
#include "presentation/motion/SpawnNextTo.h"

namespace Roadmoor {

void SpawnNextTo::Spawn() {
  if (targetAllInRange && !targetObjectRep) targetObjectRep = &node();
}

}  // namespace Roadmoor
