/*
 * Holds the parts behind the inspected model and passes the screen's calls on to them: light,
 * texture and rotation are set up in Show and undone in Hide. Init has to come before the models
 * are made, because it looks up the layer they are put on. Which model is on is chosen separately,
 * by name, and does not change in Show or Hide.
 */
#include "interaction/lookat/UILookAtItemDisplay.h"

#include <fmt/format.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "interaction/lookat/UILookAtItemDisplay_Instantiator.h"
#include "vr/OXR.h"

namespace Roadmoor {

void UILookAtItemDisplay::Init() {
  using Tarnwick::Services::ServiceLocator;
  _inputService = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<InputService>() : nullptr;
  renderTexture.Init(renderTextureCamera.Get(), rawImage.Get());
  if (VR::OXR::enabled && rawImage) rawImage->node().SetActive(false);
  lookAtLayerID = engine::LayerMask::NameToLayer("LookAt");
  if (lookAtLayerID < 0)
    engine::Log::Error("[UILookAtItemDisplay] The build has no layer \"LookAt\": the look-at models keep their own layer.", this);
  // Records the container's world rotation, so it has to run before the container is re-parented
  // and its local rotation set to identity; afterwards it would record the display's own rotation
  // instead of the authored one.
  rotationHandler.InitRotation(objectContainer.Get(), &rotatorInputs);
  if (objectContainer) {
    objectContainer->SetParent(&node(), false);
    objectContainer->SetLocalPosition({0, 0, 0});
    objectContainer->SetLocalRotation(engine::QuaternionIdentity());
  }
}

void UILookAtItemDisplay::InstantiateLookAtObjects_AfterAllScenesLoaded() {
  LookAtModelInstantiator instantiator(
      [container = objectContainer](const engine::NodeTemplate& lookAtModel) {
        // Each copy goes under the container, so on a flat screen turning the container turns
        // whichever model is on.
        return engine::SceneManager::Instantiate(lookAtModel, container.Get());
      },
      node().position(), lookAtLayerID);
  UILookAtItemDisplay_Instantiator models(std::move(instantiator));
  lookAtModelObjectList = models.InstantiateAllDisplayableObjects(availableInventoryItems.get());
}

void UILookAtItemDisplay::Show() {
  lightingController.SetupAmbientLight();
  renderTexture.CreateAndSetupRenderTexture();
  rotationHandler.SetupRotation();
  // The shown model itself stays on after Hide, so in VR the container's switch is what makes it
  // appear and vanish; on a flat screen the camera's node does that.
  if (VR::OXR::enabled && objectContainer) objectContainer->SetActive(true);
}

void UILookAtItemDisplay::Hide() {
  lightingController.RevertAmbientLightBackToNormal();
  renderTexture.DestroyAndCleanupRenderTexture();
  rotationHandler.CleanupRotation();
  if (VR::OXR::enabled && objectContainer) objectContainer->SetActive(false);
}

void UILookAtItemDisplay::OnUpdate() {
  if (engine::Node* target = GetRotatableTransform()) rotationHandler.OnUpdate(*target);
}

engine::Node* UILookAtItemDisplay::GetRotatableTransform() const {
  if (VR::OXR::enabled && lookAtModelObjectList.HasCurrentObject())
    return lookAtModelObjectList.currentEnabledObject.Get();
  return objectContainer.Get();
}

std::string UILookAtItemDisplay::LogHierarchy(const engine::Node& parent, int depth, bool onlyActiveObjects) {
  const engine::Vector3& p = parent.localPosition();
  // Depth 2 gives a line starting with "--> ". A negative depth counts as 0, since converted to
  // std::size_t it would ask for an enormous string.
  std::string text(static_cast<std::size_t>(std::max(depth, 0)), '-');
  text += Tarnwick::FormatComposite("> {0} | pos: {1}\n", parent.name(),
                                    fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z));
  for (const engine::Node* child : parent.children())
    if (child->activeSelf()) text += LogHierarchy(*child, depth + 1, onlyActiveObjects);
  return text;
}

}  // namespace Roadmoor
