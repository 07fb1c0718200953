/*
 * Delivers pointer events to the components of a node that implement the matching handler
 * interface. Enter, exit, down and up stay on the node they are given, while a click climbs the
 * parents and stops at the first node where an enabled handler took it. An exception from a
 * handler is logged there, so the handlers after it are still told.
 */
#include "engine/ui/PointerHandlers.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

template <class Handler, void (Handler::*Call)()>
void Tell(Node& node) {
  for (Component* c : node.GetComponents<Component>()) {
    // A cast across unrelated bases: it succeeds for a component whose class also inherits the
    // handler interface.
    auto* handler = dynamic_cast<Handler*>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    try {
      (handler->*Call)();
    } catch (...) {
      LogCurrentException(c->Describe() + " pointer event");
    }
  }
}

}  // namespace

void ExecutePointerEvent(Node& node, PointerEvent event) {
  switch (event) {
    case PointerEvent::Enter: Tell<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>(node); break;
    case PointerEvent::Exit: Tell<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>(node); break;
    case PointerEvent::Down: Tell<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>(node); break;
    case PointerEvent::Up: Tell<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>(node); break;
  }
}

Node* ExecuteClickHierarchy(Node& node, const PointerEventData& eventData) {
  for (Node* at = &node; at; at = at->parent()) {
    bool handled = false;
    for (Component* c : at->GetComponents<Component>()) {
      auto* handler = dynamic_cast<IPointerClickHandler*>(c);
      if (!handler || !c->isActiveAndEnabled()) continue;
      // Set before the call, so a handler that throws still counts as having taken the click and
      // the parents are not tried.
      handled = true;
      try {
        handler->OnPointerClick(eventData);
      } catch (...) {
        LogCurrentException(c->Describe() + " pointer click");
      }
    }
    if (handled) return at;
  }
  return nullptr;
}

IPointerClickHandler* FindClickHandlerInParents(Node& node) {
  for (Node* at = &node; at; at = at->parent()) {
    for (Component* c : at->GetComponents<Component>()) {
      // Enabled state is not checked here, so this can find a handler on a lower node than the one
      // ExecuteClickHierarchy would stop at.
      if (auto* handler = dynamic_cast<IPointerClickHandler*>(c)) return handler;
    }
  }
  return nullptr;
}

}  // namespace engine
