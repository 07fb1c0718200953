#include "vr/OXR_InteractableCanvas.h"

#include "interaction/RegisteredInteractable.h"

namespace Roadmoor::VR {

void OXR_InteractableCanvas::Init(RegisteredInteractable& interactable) { interactable_ = &interactable; }

RegisteredInteractable* OXR_InteractableCanvas::Interactable() const { return interactable_.Get(); }

}  // namespace Roadmoor::VR
