/*
 * Turns the mouse position and primary button into calls on MouseHandler components. Constructing
 * a handler reaches Listen, which hooks StepMouse into the current world's input phase once. Each
 * step compares the collider hit by the main camera's ray with the one kept in MouseState, sends
 * exit before enter when they differ, then sends the press. The state belongs to the hook, and
 * mouseWorlds only watches it.
 */
#include "engine/input/MouseEvents.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// What the step keeps per world: the collider under the mouse in the last frame.
struct MouseState {
  Ref<Collider> over;
};

struct MouseWorld {
  World* world;
  std::weak_ptr<MouseState> state;
};
std::vector<MouseWorld> mouseWorlds;

template <void (MouseHandler::*Call)()>
void TellMouseHandlers(Node& node) {
  for (Component* c : node.GetComponents<Component>()) {
    auto* handler = dynamic_cast<MouseHandler*>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    // A handler that throws is logged and the loop goes on, so the node's other handlers still get
    // the message.
    try {
      (handler->*Call)();
    } catch (...) {
      LogCurrentException(c->Describe() + " mouse message");
    }
  }
}

Collider* ColliderUnderMouse() {
  const Camera* camera = MouseEvents::MainCamera();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
  RaycastHit hit;
  if (!Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane)) return nullptr;
  return hit.collider;
}

void StepMouse(MouseState& state) {
  Collider* now = ColliderUnderMouse();
  Collider* before = state.over.Get();
  if (now != before) {
    state.over = now;
    if (before) TellMouseHandlers<&MouseHandler::OnMouseExit>(before->node());
    if (now) TellMouseHandlers<&MouseHandler::OnMouseEnter>(now->node());
  }
  // The messages above may have moved or destroyed it.
  if (Collider* under = state.over.Get(); under && Input::GetKeyDown(KeyCode::Mouse0))
    TellMouseHandlers<&MouseHandler::OnMouseDown>(under->node());
}

}  // namespace

MouseHandler::MouseHandler() { MouseEvents::Listen(); }

Camera* MouseEvents::MainCamera() {
  std::vector<Camera*> cameras;
  Camera::GetAllCameras(cameras);
  Camera* main = nullptr;
  // The >= lets a later camera of equal depth win: with depths 0, 1, 1 the third is chosen.
  for (Camera* camera : cameras)
    if (!camera->targetTexture && (!main || camera->depth >= main->depth)) main = camera;
  return main;
}

void MouseEvents::Listen() {
  World* world = World::TryCurrent();
  if (!world) return;
  // Expired entries go first: a new world may get the address of one that has gone, and would then
  // be taken for already hooked.
  std::erase_if(mouseWorlds, [](const MouseWorld& w) { return w.state.expired(); });
  if (std::any_of(mouseWorlds.begin(), mouseWorlds.end(), [&](const MouseWorld& w) { return w.world == world; }))
    return;
  // The device polls first, so the step reads this frame's mouse.
  ScriptedDevice::ShareForCurrentWorld();
  auto state = std::make_shared<MouseState>();
  world->AddPhaseHook(FramePhase::PollInput, Delegate<void()>([state] { StepMouse(*state); }));
  mouseWorlds.push_back({world, state});
}

}  // namespace engine
