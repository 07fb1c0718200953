#pragma once
// InteractionInvoker: runs one named interaction of an interactable from an event wired in
// the editor (a narrative event listener, a button).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

class InteractionInvoker : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<RegisteredInteractable> interactable;
  std::string interaction;
  std::vector<std::string> _interactions;  // the interactable's names, offered as a choice

  // Nothing without an interactable.
  void InvokeInteraction() {
    if (interactable) interactable->InvokeInteraction(interaction);
  }
};

}  // namespace Roadmoor
