#pragma once
// DynamicNarrativeEventList: a DynamicNodeOutputList whose names are narrative events. While
// registered, each delivery of a listed name on the ride hub's queue calls the node back
// with that name's output. The hub is found through the ride root on first use and kept.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "narrative/nodes/DynamicNodeOutputList.h"

namespace Roadmoor {

class NarrativeSystemManager;

class DynamicNarrativeEventList : public DynamicNodeOutputList {
 public:
  using OnEventCallback = engine::Delegate<void(engine::graph::FlowOutPort*)>;

  DynamicNarrativeEventList() = default;
  // Copies carry the names only: registrations stay with the list that made them.
  DynamicNarrativeEventList(const DynamicNarrativeEventList& other) : DynamicNodeOutputList{other.elements, {}, {}} {}
  DynamicNarrativeEventList& operator=(const DynamicNarrativeEventList& other) {
    elements = other.elements;
    return *this;
  }
  ~DynamicNarrativeEventList();

  // Keeps the callback and declares the outputs on the node, without prefix.
  void Init(GameGraphNode& node, OnEventCallback onEvent);
  // Registers every non-empty name once; a second call does nothing.
  void Register();
  void Deregister();
  [[nodiscard]] bool IsRegistered() const { return isRegistered; }

 private:
  void OnEvent(const std::string& name);
  NarrativeSystemManager* Hub();

  engine::Ref<NarrativeSystemManager> _narrativeSystemManager;
  bool isRegistered = false;
  OnEventCallback _onEvent;
};

}  // namespace Roadmoor
