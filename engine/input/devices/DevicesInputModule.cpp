/*
 * Each frame turns a press of the submit or move action into at most one step on the event system:
 * a click on the selected button, or a new selection. Update picks between the two, Move finds the
 * target from the selected control's navigation mode, and Neighbour and FirstShown search the
 * hierarchy for it. Both searches use candidates_ as scratch space, so its contents mean nothing
 * between calls.
 */
#include "engine/input/devices/DevicesInputModule.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::devices {

void DevicesInputModule::Update() {
  EventSystem* events = EventSystem::current();
  if (!events || events->currentInputModule() != this || !events->sendNavigationEvents) return;
  // A submit press ends the work of the frame even when no button could be clicked, so a move
  // pressed in the same frame is dropped.
  if (submitAction && submitAction->WasPressed()) {
    Node* selected = events->currentSelectedGameObject();
    Button* button = selected && selected->activeInHierarchy() ? selected->GetComponent<Button>() : nullptr;
    if (button && button->enabled() && button->IsInteractable()) button->Click();
    return;
  }
  // WasPressed holds only in the frame the action goes from unpressed to pressed, so a held
  // direction moves the selection once and does not repeat.
  if (moveAction && moveAction->WasPressed()) Move(*events, moveAction->Value());
}

void DevicesInputModule::Move(EventSystem& events, Vector2 direction) {
  Node* selected = events.currentSelectedGameObject();
  Selectable* from = selected ? selected->GetComponent<Selectable>() : nullptr;
  // Opposite buttons pressed together cancel out (1 - 1 = 0), so a pressed action can still give
  // no direction.
  if (direction.x == 0.0f && direction.y == 0.0f) return;
  if (!from) {
    if (Selectable* first = FirstShown()) events.SetSelectedGameObject(&first->node());
    return;
  }
  // A tie counts as vertical: (0.7, 0.7) moves up.
  const bool vertical = std::abs(direction.y) >= std::abs(direction.x);
  const Navigation& navigation = from->navigation();
  Selectable* to = nullptr;
  switch (navigation.mode) {
    case Navigation::Mode::None:
      return;
    case Navigation::Mode::Explicit:
      to = vertical ? (direction.y > 0 ? navigation.selectOnUp : navigation.selectOnDown).Get()
                    : (direction.x > 0 ? navigation.selectOnRight : navigation.selectOnLeft).Get();
      break;
    case Navigation::Mode::Horizontal:
    case Navigation::Mode::Vertical:
      // A move across the permitted axis does nothing; one along it uses the same search as
      // Automatic.
      if (vertical != (navigation.mode == Navigation::Mode::Vertical)) return;
      [[fallthrough]];
    case Navigation::Mode::Automatic:
      to = Neighbour(*from, vertical ? Vector2(0.0f, direction.y > 0 ? 1.0f : -1.0f)
                                     : Vector2(direction.x > 0 ? 1.0f : -1.0f, 0.0f));
      break;
  }
  // An explicit link may lead to a hidden or disabled control; the selection then stays where it
  // is.
  if (to && to->node().activeInHierarchy() && to->IsInteractable()) events.SetSelectedGameObject(&to->node());
}

namespace {

// The count of 1 is the control itself, so one with another selectable below it fails.
bool Choosable(const Selectable& s) {
  return s.isActiveAndEnabled() && s.IsInteractable() && s.navigation().mode != Navigation::Mode::None &&
         s.node().GetComponentsInChildren<Selectable>().size() == 1;
}

Vector2 Centre(const Selectable& s) {
  if (const auto* rect = s.node().GetComponent<RectTransform>()) {
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return Vector2((corners[0] + corners[2]) * 0.5f);
  }
  return Vector2(s.node().position());
}

}  // namespace

Selectable* DevicesInputModule::FirstShown() {
  Selectable* first = nullptr;
  for (Canvas* canvas : SceneManager::FindObjectsOfType<Canvas>()) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    canvas->node().GetComponentsInChildren(candidates_);
    const auto found = std::find_if(candidates_.begin(), candidates_.end(), [](Selectable* s) { return Choosable(*s); });
    // No early exit: a later canvas with a choosable control replaces the earlier find.
    if (found != candidates_.end()) first = *found;
  }
  return first;
}

// A selectable holding others (a group of buttons) is never a neighbour itself. Where the
// controls stand apart, the best lies most nearly straight ahead and nearest (the largest
// dot product over squared distance); where they all stand in one place, the next or
// previous in the order of the hierarchy.
Selectable* DevicesInputModule::Neighbour(Selectable& from, Vector2 direction) {
  const Node* root = &from.node();
  // Climbs to the topmost canvas, not the nearest, so nested canvases are searched together.
  for (const Node* n = root; n; n = n->parent())
    if (n->GetComponent<Canvas>()) root = n;
  root->GetComponentsInChildren(candidates_);
  // The starting control stays in the list even if not choosable, because the fallback by order
  // needs its place.
  std::erase_if(candidates_, [&](Selectable* s) { return s != &from && !Choosable(*s); });
  const Vector2 origin = Centre(from);
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  bool apart = false;
  for (Selectable* s : candidates_) {
    if (s == &from) continue;
    const Vector2 offset = Centre(*s) - origin;
    const float distance = glm::dot(offset, offset);
    if (distance < 1e-6f) continue;
    apart = true;
    const float ahead = glm::dot(offset, direction);
    if (ahead <= 0.0f) continue;
    // Moving right, an offset of (50, 0) scores 50 / 2500 = 0.02 and (50, 50) scores 50 / 5000 =
    // 0.01, so the first wins. On equal scores the earlier in the hierarchy stays.
    if (const float score = ahead / distance; score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  // Once any candidate stands elsewhere, finding none ahead gives nullptr; the order is not tried.
  if (apart) return best;
  const bool forward = direction.y < 0.0f || direction.x > 0.0f;
  const auto at = std::find(candidates_.begin(), candidates_.end(), &from);
  if (at == candidates_.end()) return nullptr;
  if (forward) return at + 1 == candidates_.end() ? nullptr : *(at + 1);
  return at == candidates_.begin() ? nullptr : *(at - 1);
}

}  // namespace engine::devices
