/*
 * Adds to the base setup, which runs first; inputService is resolved in both presentations, the
 * event system touched only in the flat game.
 */
#include "vr/OXR_SceneSetup_Boot.h"

#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "vr/OXR.h"

namespace Roadmoor {

void OXR_SceneSetup_Boot::FindReferences() {
  OXR_SceneSetup::FindReferences();
  inputService.FindReference();
  if (VR::OXR::enabled) return;
  if (engine::EventSystem* current = engine::EventSystem::current()) current->node().SetActive(false);
}

}  // namespace Roadmoor
