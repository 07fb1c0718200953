/*
 * Gathers the scene's selectables and keeps one of them current, raising hover, selection and
 * click events to suit the device in use. Mouse and touch find it by a ray through the selection
 * camera; the gamepad starts at the first interactable one and steps on by a score of angle and
 * distance. Clicks and moves arrive as input manager events, while LateUpdate handles device
 * switches and hovering. These paths share currentSelection and previousSelection; the latter is
 * the last hovered object for the mouse, but the one just left for a gamepad step.
 */
#include "puzzles/selection/ZETOSelectablesController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "input/CursorUtil.h"
#include "puzzles/selection/ZETOSelectable.h"

namespace Roadmoor {

namespace {

using InputType = ZETOInputManager::InputType;

// The unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
float Angle(engine::Vector2 from, engine::Vector2 to) {
  const double lengths = std::sqrt(static_cast<double>(glm::dot(from, from)) * glm::dot(to, to));
  if (lengths < 1e-15) return 0.0f;
  // Rounding can push the quotient slightly past 1 for parallel directions, and acos would then
  // return NaN, which would upset the sort by score.
  const double cosine = std::clamp(static_cast<double>(glm::dot(from, to)) / lengths, -1.0, 1.0);
  return static_cast<float>(glm::degrees(std::acos(cosine)));
}

bool Interactable(const ZETOSelectable* s) { return s && s->interactable(); }

}  // namespace

void ZETOSelectablesController::Awake() {
  Instance = this;
  for (ZETOSelectable* selectable : engine::SceneManager::FindObjectsOfType<ZETOSelectable>())
    allSelectables.emplace_back(selectable);
  selectablesInCurrentGroup = allSelectables;
}

void ZETOSelectablesController::Start() {
  // Fetched here and not in Awake, because the input manager sets its Instance in its own Awake.
  inputManager_ = ZETOInputManager::Instance;
  ZETOInputManager* input = inputManager_.Get();
  if (!input) return;
  _lastInputType = input->inputType;
  _layerMask = engine::LayerMask::NameToLayer(layerMaskName);
  if (_layerMask < 0)
    engine::Log::Warning("[ZETOSelectablesController] unknown layer '" + layerMaskName + "': rays hit nothing", this);
  input->onSubmit.AddListener(engine::Delegate<void()>(this, &ZETOSelectablesController::InvokeOnClick));
  input->onNavigationMove.AddListener(
      engine::Delegate<void(engine::Vector2, float)>(this, &ZETOSelectablesController::ChooseNextSelectable));
  for (const auto& selectable : selectablesInCurrentGroup)
    if (selectable) selectable->Init();
  RefreshPivots();
}

void ZETOSelectablesController::OnDestroy() {
  // Another controller may have taken Instance over in its Awake; that one must not be cleared.
  if (Instance.Get() == this) Instance = nullptr;
  if (ZETOInputManager* input = inputManager_.Get()) {
    input->onSubmit.RemoveListener(engine::Delegate<void()>(this, &ZETOSelectablesController::InvokeOnClick));
    input->onNavigationMove.RemoveListener(
        engine::Delegate<void(engine::Vector2, float)>(this, &ZETOSelectablesController::ChooseNextSelectable));
  }
}

void ZETOSelectablesController::LateUpdate() {
  const ZETOInputManager* input = inputManager_.Get();
  if (!input) return;
  if (ZETOSelectable* current = currentSelection.Get(); current && input->inputType != _lastInputType) {
    // The exit has to match the enter event of the old device: the gamepad selects, the mouse
    // hovers. Touch raises neither, so leaving it needs no exit.
    if (_lastInputType == InputType::gamepad) {
      current->onSelectionExit.Invoke();
    } else if (_lastInputType == InputType::mouse) {
      current->onHoverExit.Invoke();
    }
    _lastInputType = input->inputType;
    SelectFirstInteractableForCurrentInputType();
  }
  if (!input->selectionActive) return;
  if (input->inputType == InputType::mouse) {
    CheckHoveredObject();
  } else if (input->inputType == InputType::gamepad && !currentSelection) {
    SelectFirstInteractable();
  }
}

template <class Select>
void ZETOSelectablesController::ForCurrentInputType(Select select) {
  // The mouse only gets its cursor back, since the hover check finds the object under it, and
  // touch waits for a tap. Storing the device at the end keeps LateUpdate from handling the same
  // switch again.
  const ZETOInputManager* input = inputManager_.Get();
  if (!input) return;
  switch (input->inputType) {
    case InputType::mouse:
      CursorUtil::SetCursorVisible_ZETO(true);
      break;
    case InputType::gamepad:
      select();
      break;
    case InputType::touch:
      break;
  }
  _lastInputType = input->inputType;
}

void ZETOSelectablesController::SelectFirstInteractableForCurrentInputType() {
  ForCurrentInputType([this] { SelectFirstInteractable(); });
}

void ZETOSelectablesController::ChangeSelectionForCurrentInputType(ZETOSelectable* newSelectable,
                                                                   bool resetPreviousSelection) {
  engine::Ref<ZETOSelectable> target(newSelectable);
  ForCurrentInputType([&] { ChangeSelection(target.Get(), resetPreviousSelection); });
}

void ZETOSelectablesController::SelectFirstInteractable() {
  for (const auto& selectable : selectablesInCurrentGroup) {
    if (!Interactable(selectable.Get())) continue;
    // The loop variable refers into the group's vector; the copy stays usable whatever the exit
    // listeners do to that vector.
    engine::Ref<ZETOSelectable> first = selectable;
    DeselectAll();
    // DeselectAll has just raised the exit on the whole group, so the previous selection is
    // dropped here to avoid raising it twice.
    ChangeSelection(first.Get(), true);
    return;
  }
}

// Raises the exit on entries that were never selected too, so listeners must cope with an exit
// that had no enter before it.
void ZETOSelectablesController::DeselectAll() {
  for (const auto& selectable : selectablesInCurrentGroup)
    if (ZETOSelectable* s = selectable.Get()) s->onSelectionExit.Invoke();
}

void ZETOSelectablesController::ChangeSelection(ZETOSelectable* newSelection, bool resetPreviousSelection) {
  // Both references are updated before any event, so listeners already see the new state. With the
  // reset no exit is raised. A new selection that is not interactable still becomes current, but
  // gets no enter event.
  previousSelection = resetPreviousSelection ? engine::Ref<ZETOSelectable>() : currentSelection;
  currentSelection = newSelection;
  if (ZETOSelectable* previous = previousSelection.Get()) previous->onSelectionExit.Invoke();
  if (ZETOSelectable* current = currentSelection.Get(); Interactable(current)) current->onSelectionEnter.Invoke();
}

void ZETOSelectablesController::RefreshPivots() {
  const ZETOInputManager* input = inputManager_.Get();
  const engine::Camera* camera = input ? input->selectionCamera.Get() : nullptr;
  for (const auto& selectable : selectablesInCurrentGroup)
    if (ZETOSelectable* s = selectable.Get()) s->CalculateViewPortPivot(camera);
}

void ZETOSelectablesController::CheckHoveredObject() {
  currentSelection = GetRaycastedSelectable(engine::Input::mousePosition());
  // Events come only when the object under the pointer changes. Moving from A to empty space gives
  // null against A: A gets its exit, nothing gets an enter, and later frames compare null with
  // null.
  if (currentSelection.Get() == previousSelection.Get()) return;
  if (ZETOSelectable* old = previousSelection.Get()) old->onHoverExit.Invoke();
  if (ZETOSelectable* now = currentSelection.Get(); Interactable(now)) now->onHoverEnter.Invoke();
  previousSelection = currentSelection;
}

ZETOSelectable* ZETOSelectablesController::GetRaycastedSelectable(const engine::Vector3& pointerPosition) const {
  const ZETOInputManager* input = inputManager_.Get();
  const engine::Camera* camera = input ? input->selectionCamera.Get() : nullptr;
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(pointerPosition);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, rayDistance, RaycastMask(_layerMask)) ||
      !hit.collider)
    return nullptr;
  ZETOSelectable* selectable = hit.collider->node().GetComponent<ZETOSelectable>();
  // The ray ends at its first hit, so a collider without an interactable selectable hides those
  // behind it.
  return Interactable(selectable) ? selectable : nullptr;
}

void ZETOSelectablesController::InvokeOnClick() {
  const ZETOInputManager* input = inputManager_.Get();
  if (!input) return;
  if (input->inputType == InputType::touch && engine::Input::touchCount() > 0) {
    // Touch has no hover, so the target is picked at the moment of the tap. A tap that hits
    // nothing clears the current selection and clicks nothing.
    const engine::Vector2 touch = engine::Input::GetTouch(0).position;
    currentSelection = GetRaycastedSelectable({touch.x, touch.y, 0.0f});
  }
  if (ZETOSelectable* current = currentSelection.Get(); Interactable(current)) current->onClicked.Invoke();
}

void ZETOSelectablesController::ChooseNextSelectable(engine::Vector2 direction, float selectionCone) {
  // Projected again for each move, since the camera or the pivots may have moved since the last
  // one.
  RefreshPivots();
  const ZETOSelectable* current = currentSelection.Get();
  if (!current) return;
  const engine::Vector2 normalized =
      glm::dot(direction, direction) > 0.0f ? glm::normalize(direction) : engine::Vector2(0.0f);
  selectables.clear();
  for (const auto& entry : selectablesInCurrentGroup) {
    ZETOSelectable* candidate = entry.Get();
    if (candidate == current || !Interactable(candidate)) continue;
    SelectableTuple tuple;
    tuple.selectable = candidate;
    tuple.relativeAngle = Angle(normalized, candidate->selectionPivotPosition - current->selectionPivotPosition);
    tuple.distance = glm::distance(candidate->selectionPivotPosition, current->selectionPivotPosition);
    tuple.angleFactor = angleFactor;
    tuple.distanceFactor = distanceFactor;
    tuple.viewportPivot = candidate->viewPortPivot;
    tuple.pivot = candidate->selectionPivotPosition;
    // With the default factors, 30 degrees at distance 0.2 scores 0.36 + 0.2 = 0.56, while 10
    // degrees at 0.4 scores 0.04 + 0.4 = 0.44 and wins: the lower score is better, and direction
    // can outweigh nearness.
    tuple.CalculateRelativeScore();
    selectables.push_back(std::move(tuple));
  }
  if (selectables.empty()) return;
  std::stable_sort(selectables.begin(), selectables.end(),
                   [](const SelectableTuple& a, const SelectableTuple& b) { return a.relativeScore < b.relativeScore; });
  // Only the best score is held against the cone; when it fails, no other candidate is tried. For
  // a cone of 160 an angle of 79 degrees passes and 80 does not. Passing false gives the object
  // just left its exit event.
  if (selectables.front().relativeAngle < selectionCone / 2.0f) ChangeSelection(selectables.front().selectable.Get(), false);
}

}  // namespace Roadmoor
