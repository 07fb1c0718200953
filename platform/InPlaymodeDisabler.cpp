/*
 * Remembers the node's own active flag before hiding it, so a node already hidden stays hidden
 * afterwards.
 */
#include "platform/InPlaymodeDisabler.h"

#include "engine/core/Node.h"

namespace Roadmoor {

void InPlaymodeDisabler::OnExitEditState() {
  editModeDefaultActiveState = node().activeSelf();
  node().SetActive(false);
}

void InPlaymodeDisabler::OnEnterEditState() { node().SetActive(editModeDefaultActiveState); }

}  // namespace Roadmoor
