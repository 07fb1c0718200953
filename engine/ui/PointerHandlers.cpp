#include "engine/ui/PointerHandlers.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {

template <class Handler, void (Handler::*Call)()>
void Tell(Node& node) {
  for (Component* c : node.GetComponents<Component>()) {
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

}  // namespace engine
