/*
 * Aims the right laser pointer once per ride, then reports the first interactable it hovers.
 * AfterFrame works in two stages kept by aimed_ and noted_: it waits for the window to animate and
 * turns the pointer to the window's proxy, and on later calls asks the pointer's handlers what
 * they hover until there is something to note.
 */
#include "app/DemoHands.h"

#include "app/Transcript.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/SceneObjectRegistry.h"
#include "vr/InteractablesRayInteractionHandler.h"
#include "vr/OXR.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"
#include "vr/OXR_Interactable.h"

namespace roadmoor::app {

namespace {

using Roadmoor::VR::OXR_CurvedCanvasLaserPointer;

OXR_CurvedCanvasLaserPointer* DemoRightPointer() {
  for (OXR_CurvedCanvasLaserPointer* pointer : engine::SceneManager::FindObjectsOfType<OXR_CurvedCanvasLaserPointer>())
    if (pointer->node().name() == "RightPointer") return pointer;
  return nullptr;
}

// The VR proxy of the interactable, where the pointer's ray can meet it.
const Roadmoor::VR::OXR_Interactable* DemoProxyOf(const Roadmoor::RegisteredInteractable& interactable) {
  for (const auto* proxy : engine::SceneManager::FindObjectsOfType<Roadmoor::VR::OXR_Interactable>())
    if (proxy->Interactable.Get() == &interactable) return proxy;
  return nullptr;
}

// The name of the interactable the pointer's interactables handler hovers; empty for none.
std::string DemoHovered(const OXR_CurvedCanvasLaserPointer& pointer) {
  // The list can hold handlers of other kinds; a failed cast gives null, and the search goes on
  // with the next one.
  for (const auto& ref : pointer.interactionHandlers) {
    const auto* handler = dynamic_cast<const Roadmoor::VR::InteractablesRayInteractionHandler*>(ref.Get());
    const auto* proxy = handler ? dynamic_cast<const Roadmoor::VR::OXR_Interactable*>(handler->hoveringInteractable()) : nullptr;
    if (const Roadmoor::RegisteredInteractable* hovered = proxy ? proxy->Interactable.Get() : nullptr)
      return hovered->node().name();
  }
  return {};
}

}  // namespace

void DemoHands::AfterFrame(long frame, Transcript& transcript) {
  if (!Roadmoor::VR::OXR::enabled) return;
  Roadmoor::GameManager* ride = Roadmoor::GameManager::IsInstantiated() ? Roadmoor::GameManager::Instance() : nullptr;
  // Compared with the manager seen last, so a second ride gets an aim and a note of its own.
  if (ride != ride_.Get()) {
    ride_ = ride;
    aimed_ = noted_ = false;
  }
  if (!ride || noted_) return;
  OXR_CurvedCanvasLaserPointer* pointer = DemoRightPointer();
  if (!pointer) return;
  if (!aimed_) {
    engine::Ref<Roadmoor::RegisteredInteractable> window;
    // Until the window is registered, is animating and has a proxy, aimed_ stays false and the
    // next frame tries again.
    if (!Roadmoor::SceneObjectRegistry::TryGetAsset("Window", window) || !window->DuringAnimation()) return;
    const Roadmoor::VR::OXR_Interactable* proxy = DemoProxyOf(*window);
    if (!proxy) return;
    pointer->node().LookAt(proxy->node().position());
    aimed_ = true;
    // The hover is read on a later call at the earliest, once a frame has run with the pointer's
    // new direction.
    return;
  }
  if (const std::string hovered = DemoHovered(*pointer); !hovered.empty()) {
    noted_ = true;
    transcript.Note(frame, "demo: in VR, the right pointer hovers '" + hovered + "'");
  }
}

}  // namespace roadmoor::app
