#pragma once
// EventWaitNode: base of nodes that wait for one of several narrative events. Ports: "In",
// the value input "Timeout" (seconds; 0 or less is no timeout), the output "Timeout", then
// one output per listed name, mapped under prefix + "." + name (the name alone without a
// prefix).
//   Enter        registers the listed events (unless registered) and ticks; an event
//                remembered from before leaves through it at once instead
//   OnUpdate     (narrative update hub) counts the timeout down by the scaled frame time and
//                leaves through "Timeout" once it reaches 0; then offers an interruption
//                point, and while a sub-sequence holds the node it stops ticking
//   OnEvent      (queue drain, also while paused) remembers the event and deregisters; a
//                ticking node leaves through it at once, any other only remembers it
// After a timeout with rememberEvent the node stays registered, so an event that comes
// later is taken at the next entry. Events delivered while the node is not registered are
// not seen.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graph/ValuePorts.h"
#include "narrative/nodes/NarrativeEventNodeUtils.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class NarrativeSystemManager;

class EventWaitNode : public UpdateNarrativeNode {
 public:
  ~EventWaitNode() override;

  bool rememberEvent = true;
  std::vector<std::string> _events;  // the awaited names, without prefix

  void OnGraphBegin() override;

  [[nodiscard]] bool IsRegistered() const { return isRegistered; }
  [[nodiscard]] bool HasRememberedEvent() const { return eventOccured; }
  // The first non-empty listed name, or null.
  [[nodiscard]] const std::string* GetFirstEvent() const;

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal flow) override;
  void OnUpdate() override;

  // The editor's labels of the list, and the prefix of the event names (none when empty).
  virtual void GetNames(std::string& listName, std::string& listEntryName) const = 0;
  [[nodiscard]] virtual std::string GetEventPrefix() const = 0;

  void OnEvent(const std::string& name);
  void OnLeave(bool timedOut);
  void ResumeAfterInterruption();
  void Register();
  void Deregister();
  void StopListeningAndReset();

  engine::graph::ValueInPort<float>* timeout = nullptr;
  engine::graph::FlowOutPort* outTimeOut = nullptr;
  std::vector<engine::graph::FlowOutPort*> outOnEvent;
  OutputByName eventOutputs;
  engine::Ref<NarrativeSystemManager> narrativeSystemManager;
  bool isRegistered = false;
  bool eventOccured = false;
  std::string eventNameOccured;
  float countdown = 0;
  std::string _listName, _listEntryName, _prefix;

 private:
  // A sub-sequence that ends inside the offer resumes the node before the offer returns;
  // the node then keeps ticking instead of pausing.
  bool offering_ = false;
  bool resumedDuringOffer_ = false;
  // The prefixed names of the non-empty listed events, made once when the graph begins, so
  // waiting again builds no text.
  std::vector<std::string> fullEventNames_;
};

}  // namespace Roadmoor
