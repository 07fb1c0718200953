/*
 * Stores ray and button in static members of the input module, so the latest call replaces the
 * earlier values.
 */
#include "vr/CurvedCanvasRayInteractionHandler.h"

#include "engine/ui/CurvedUIInputModule.h"

namespace Roadmoor::VR {

void CurvedCanvasRayInteractionHandler::SetRayAndButton(const engine::Ray& ray, bool buttonActive) {
  engine::CurvedUIInputModule::CustomControllerRay = ray;
  engine::CurvedUIInputModule::CustomControllerButtonState = buttonActive;
}

}  // namespace Roadmoor::VR
