/*
 * Two sources drive the window in each physics step: the handle's turn since the last step, and a
 * pose requested by the narrative. Both go through MoveTowards, which limits travel and rotation
 * by the step's length. The open state is checked within the handle's method whether or not the
 * handle turned, so it also covers narrative moves, one step later. Start must record the handle's
 * direction and whether the poses exist before any of this runs.
 */
#include "vr/VR_WindowOpener.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "vr/FiniteSetting.h"

namespace Roadmoor {
namespace {

constexpr float WINDOW_HANDLE_THRESHOLD = 0.04f;
constexpr float WINDOW_OPEN_DISTANCE = 0.08f;
constexpr float WINDOW_ARRIVED_DISTANCE = 0.001f;

// from turned towards to by at most maxDegrees, never past it.
engine::Quaternion WindowRotateTowards(const engine::Quaternion& from, const engine::Quaternion& to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
  // keeps rounding from making acos return NaN. A dot of 0.9659 means 30 degrees, so a limit of
  // 0.1 gives slerp a factor of 1/300.
  const float dot = std::fmin(std::fabs(glm::dot(from, to)), 1.0f);
  const float angle = glm::degrees(2.0f * std::acos(dot));
  if (angle <= maxDegrees || angle == 0.0f) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

void VR_WindowOpener::Start() {
  windowMoveSpeed = VR::FiniteSetting(windowMoveSpeed, 0.1f, *this, "VR_WindowOpener", "windowMoveSpeed");
  windowRotationSpeed = VR::FiniteSetting(windowRotationSpeed, 5.0f, *this, "VR_WindowOpener", "windowRotationSpeed");
  posesMissing_ = !windowOpenTransform || !windowClosedTransform;
  if (posesMissing_)
    engine::Log::Error("VR_WindowOpener on '" + node().name() + "' lacks the window's open or closed pose: it moves nothing");
  // Without this the first step would compare against the default direction and could read the
  // difference as a turn.
  previousXRotation = node().forward();
  isOpen_ = false;
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub()) {
    hub_ = hub;
    hub->eventSystem.RegisterAction("Window.Open", EventCallback(this, &VR_WindowOpener::OpenWindow));
    hub->eventSystem.RegisterAction("Window.Close", EventCallback(this, &VR_WindowOpener::CloseWindow));
  }
}

void VR_WindowOpener::OnDestroy() {
  // The ride's queue outlives the handle.
  if (NarrativeSystemManager* hub = hub_.Get()) {
    hub->eventSystem.Deregister("Window.Open", EventCallback(this, &VR_WindowOpener::OpenWindow));
    hub->eventSystem.Deregister("Window.Close", EventCallback(this, &VR_WindowOpener::CloseWindow));
  }
}

void VR_WindowOpener::FixedUpdate() {
  MoveWindowWhenGrabbed();
  MoveWindowWhenClickedOn();
}

void VR_WindowOpener::MoveWindowWhenGrabbed() {
  const engine::Vector3 forward = node().forward();
  // For directions square to the x axis this is the sine of the turn, so 0.04 is about 2.3 degrees
  // in one step. Slower turning moves nothing and does not add up, since the reference direction
  // is replaced every step.
  const float c = glm::cross(previousXRotation, forward).x;
  if (!posesMissing_ && window) {
    if (c > WINDOW_HANDLE_THRESHOLD)
      MoveTowards(*windowOpenTransform);
    else if (c < -WINDOW_HANDLE_THRESHOLD)
      MoveTowards(*windowClosedTransform);
    SetWindowOpenState();
  }
  previousXRotation = forward;
}

void VR_WindowOpener::MoveWindowWhenClickedOn() {
  engine::Node* pose = desiredTransform_.Get();
  if (!pose || posesMissing_ || !window) return;
  MoveTowards(*pose);
  // Dropping the request on arrival leaves the window to the handle again.
  if (glm::distance(window->position(), pose->position()) <= WINDOW_ARRIVED_DISTANCE) desiredTransform_ = nullptr;
}

void VR_WindowOpener::MoveTowards(const engine::Node& pose) {
  const float step = engine::Time::fixedDeltaTime();
  // Callers have checked window before this dereference. At 0.1 m per second, a step of 0.02 s
  // moves it 2 mm.
  window->SetPosition(engine::MoveTowards(window->position(), pose.position(), windowMoveSpeed * step));
  window->SetRotation(WindowRotateTowards(window->rotation(), pose.rotation(), windowRotationSpeed * step));
}

void VR_WindowOpener::SetWindowOpenState() {
  if (posesMissing_ || !window) return;
  const engine::Vector3 at = window->position();
  const char* interaction = nullptr;
  // The two distances differ so that the state cannot flicker. With poses 0.4 m apart, the window
  // counts as open from 0.32 m out, and stays so until it is within 1 mm of the closed pose.
  if (!isOpen_ && glm::distance(at, windowOpenTransform->position()) <= WINDOW_OPEN_DISTANCE) {
    isOpen_ = true;
    interaction = "Open";
  } else if (isOpen_ && glm::distance(at, windowClosedTransform->position()) <= WINDOW_ARRIVED_DISTANCE) {
    isOpen_ = false;
    interaction = "Close";
  }
  if (!interaction) return;
  if (engine::Ref<RegisteredInteractable> found = GameManager::FindInteractable("Window"))
    found->InvokeInteraction(interaction);
}

// Only records the pose; the physics steps do the moving, and a later request replaces one still
// under way.
void VR_WindowOpener::OpenWindow(const std::string&) { desiredTransform_ = windowOpenTransform; }

void VR_WindowOpener::CloseWindow(const std::string&) { desiredTransform_ = windowClosedTransform; }

}  // namespace Roadmoor
