/*
 * Turns the input of each frame into a rotation of the target node. An update lets the handlers
 * read their input, sums what they report and applies it, smoothed on a flat screen or through the
 * grips in VR. The start of a grip arrives by an event shared by the rotator inputs and is held in
 * a flag until the next update has used it.
 */
#include "interaction/lookat/UILookAtItemDisplay_Rotation.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "interaction/lookat/UILookAtItemDisplay_RotationInputNormal.h"
#include "interaction/lookat/UILookAtItemDisplay_RotationInputRestricted.h"
#include "interaction/lookat/UILookAtItemDisplay_RotationInputVR.h"
#include "vr/OXR.h"

namespace Roadmoor {

namespace {
// Builds the same pair of object and method each time, so that -= finds what += added.
engine::Delegate<void()> RotationStarted(UILookAtItemDisplay_Rotation* rotation) {
  return {rotation, &UILookAtItemDisplay_Rotation::OnRotationStarted};
}
}  // namespace

UILookAtItemDisplay_Rotation::~UILookAtItemDisplay_Rotation() {
  UILookAtItemDisplay_RotatorInput::onRotationStarted -= RotationStarted(this);
}

void UILookAtItemDisplay_Rotation::InitRotation(engine::Node* container,
                                                std::vector<UILookAtItemDisplay_RotatorInput>* rotatorInputs) {
  objectContainer = container;
  defaultContainerRotation = container ? container->rotation() : engine::QuaternionIdentity();
  rotationSmoother.Init(rotationMovementConfig);
  // A repeated call starts from no handlers; otherwise each kind would be held twice and
  // GetRelativeInput would count its input double.
  rotationInputHandlers.clear();
  if (VR::OXR::enabled) {
    auto vr = std::make_unique<UILookAtItemDisplay_RotationInputVR>(rotatorInputs);
    vr->Setup();
    rotationInputHandlers.push_back(std::move(vr));
  } else {
    using Tarnwick::Services::ServiceLocator;
    InputService* input =
        ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<InputService>() : nullptr;
    rotationInputHandlers.push_back(std::make_unique<UILookAtItemDisplay_RotationInputNormal>(input));
    rotationInputHandlers.push_back(std::make_unique<UILookAtItemDisplay_RotationInputRestricted>(input));
  }
  for (auto& handler : rotationInputHandlers) handler->Init();
}

void UILookAtItemDisplay_Rotation::SetupRotation() {
  rotationSmoother.Reset();
  for (auto& handler : rotationInputHandlers) handler->Setup();
  if (objectContainer) objectContainer->SetRotation(defaultContainerRotation);
  // Removed before it is added, so a second showing without a hiding does not leave two
  // subscriptions.
  UILookAtItemDisplay_RotatorInput::onRotationStarted -= RotationStarted(this);
  UILookAtItemDisplay_RotatorInput::onRotationStarted += RotationStarted(this);
}

void UILookAtItemDisplay_Rotation::CleanupRotation() {
  for (auto& handler : rotationInputHandlers) handler->CleanUp();
  UILookAtItemDisplay_RotatorInput::onRotationStarted -= RotationStarted(this);
}

void UILookAtItemDisplay_Rotation::OnUpdate(engine::Node& targetTransform) {
  // All handlers are updated before the sum is taken, so the turn uses this frame's input.
  for (auto& handler : rotationInputHandlers) handler->OnUpdate();
  RotateLookAtObject(targetTransform, GetRelativeInput());
  // Cleared even if no turn was made, so a grip's start counts for one update only.
  wasRotationStartedThisFrame = false;
}

engine::Vector3 UILookAtItemDisplay_Rotation::GetRelativeInput() {
  engine::Vector3 input(0.0f);
  for (auto& handler : rotationInputHandlers) input += handler->GetRelativeRotationInput();
  return input;
}

void UILookAtItemDisplay_Rotation::RotateLookAtObject(engine::Node& targetTransform,
                                                      const engine::Vector3& inputRelative) {
  if (VR::OXR::enabled) {
    // In VR the input only decides whether to turn; its amount is not passed on.
    if (inputRelative != engine::Vector3(0.0f)) Rotate(targetTransform);
    return;
  }
  // Called on zero input too, so the smoother can go on moving towards its goal after a drag ends.
  const engine::Vector2 turn = rotationSmoother.GetSmoothedPosition(inputRelative);
  const engine::Quaternion aboutUp = glm::angleAxis(glm::radians(turn.x), engine::Vector3(0, 1, 0));
  // The sign is flipped: a turn.y of 10 becomes -10 degrees about X, which tips the model's top
  // towards negative Z.
  const engine::Quaternion aboutRight = glm::angleAxis(glm::radians(-turn.y), engine::Vector3(1, 0, 0));
  // Multiplying from the left applies both turns in world axes; from the right they would follow
  // the model's own axes, and the same drag would turn it differently once it had been rotated.
  targetTransform.SetRotation(aboutRight * (aboutUp * targetTransform.rotation()));
}

void UILookAtItemDisplay_Rotation::Rotate(engine::Node& targetTransform) {
  UILookAtItemDisplay_RotationInputVR::Rotate(targetTransform, wasRotationStartedThisFrame);
}

}  // namespace Roadmoor
