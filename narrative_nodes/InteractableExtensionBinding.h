#pragma once
// InteractableExtensionBinding: what the Interactable State and Interactable Value nodes
// share: the extension of type Ext on the interactable "Key", found at graph start with
// their two messages, and the extension's events they listen to, each firing one output
// with the node's fresh signal. The listeners go when the binding is rebuilt or destroyed;
// the events belong to the extension and its interactable, so they are touched only while
// the extension lives.
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/graph/FlowPorts.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

template <class Ext>
class InteractableExtensionBinding {
 public:
  InteractableExtensionBinding() = default;
  InteractableExtensionBinding(const InteractableExtensionBinding&) = delete;
  InteractableExtensionBinding& operator=(const InteractableExtensionBinding&) = delete;
  ~InteractableExtensionBinding() { Unbind(); }

  // The extension of the first interactable registered under key; null (after its message)
  // without either.
  Ext* Bind(const std::string& key, const char* typeName) {
    Unbind();
    const engine::Ref<RegisteredInteractable> interactable =
        GameManager::FindAsset<RegisteredInteractable>(key);
    if (!interactable) {
      Tarnwick::Dbg::LogError("No Interactable with name " + key + " found.");
      return nullptr;
    }
    extension_ = interactable->node().template GetComponent<Ext>();
    if (!extension_)
      Tarnwick::Dbg::LogError(
          fmt::format("No Interactable Extension of type {0} on Interactable {1} found.", typeName, key));
    return extension_.Get();
  }

  // Fires output with signal on each event, when the output is connected; a missing
  // interaction (null) is skipped.
  void Listen(engine::BoundEvent<>* event, engine::graph::FlowOutPort& output,
              const engine::graph::FlowSignal& signal) {
    if (!event || !output.IsConnected()) return;
    event->AddListener(engine::Delegate<void()>::Keyed(this, [&output, &signal] { output.Fire(signal); }));
    events_.push_back(event);
  }

  [[nodiscard]] Ext* Extension() const { return extension_.Get(); }

 private:
  void Unbind() {
    if (extension_)
      for (auto* event : events_) event->RemoveListener(engine::Delegate<void()>::Keyed(this, [] {}));
    events_.clear();
    extension_ = nullptr;
  }

  engine::Ref<Ext> extension_;
  std::vector<engine::BoundEvent<>*> events_;
};

}  // namespace Roadmoor
