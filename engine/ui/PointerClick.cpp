/*
 * Both functions climb from a node through its parents: one delivers the click and stops at the
 * node that took it, the other only looks a handler up.
 */
#include "engine/ui/PointerClick.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

Node* ExecuteClickHierarchy(Node& node, const PointerEventData& eventData) {
  for (Node* at = &node; at; at = at->parent()) {
    bool handled = false;
    for (Component* c : at->GetComponents<Component>()) {
      auto* handler = dynamic_cast<IPointerClickHandler*>(c);
      if (!handler || !c->isActiveAndEnabled()) continue;
      // Set before the call, so a handler that throws still ends the climb, and the node's
      // remaining handlers still get the click.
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
      if (auto* handler = dynamic_cast<IPointerClickHandler*>(c)) return handler;
    }
  }
  return nullptr;
}

}  // namespace engine
