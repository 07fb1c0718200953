#include "narrative/NarrativeTypes.h"

#include "engine/data/Reflection.h"
#include "engine/graph/NodeTypes.h"
#include "narrative/ControlNarrativeGraph.h"
#include "narrative/NarrativeEventInvoker.h"
#include "narrative/NarrativeEventListener.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/NarrativeEventListenerNode.h"
#include "narrative/nodes/WaitForNarrativeEventNode.h"

namespace Roadmoor {

void RegisterNarrativeTypes() {
  using Names = std::vector<std::string>;
  engine::Reflect<NarrativeSystemManager>("Roadmoor.NarrativeSystemManager");
  engine::Reflect<ControlNarrativeGraph>("Roadmoor.ControlNarrativeGraph")
      .Field("myGraphController", &ControlNarrativeGraph::myGraphController)
      .Field("maxCheckDepth", &ControlNarrativeGraph::maxCheckDepth, 8);
  engine::Reflect<NarrativeEventListener>("Roadmoor.NarrativeEventListener")
      .Field("eventName", &NarrativeEventListener::eventName)
      .Field("onEvent", &NarrativeEventListener::onEvent)
      .Field("onlyListenOnce", &NarrativeEventListener::onlyListenOnce, false);
  engine::Reflect<NarrativeEventInvoker>("Roadmoor.NarrativeEventInvoker")
      .Method("SendNarrativeEvent", &NarrativeEventInvoker::SendNarrativeEvent);

  engine::Reflect<DynamicNarrativeEventList>("Roadmoor.DynamicNarrativeEventList")
      .Field<Names>("elements", &DynamicNodeOutputList::elements);
  engine::graph::NodeTypes::Register<WaitForNarrativeEventNode>(
      "Roadmoor.WaitForNarrativeEventNode", {.title = "Wait for Narrative Event", .category = {}, .colour = {}})
      .Field<Names>("_events", &EventWaitNode::_events)
      .Field<bool>("rememberEvent", &EventWaitNode::rememberEvent, true);
  engine::graph::NodeTypes::Register<NarrativeEventListenerNode>(
      "Roadmoor.NarrativeEventListenerNode", {.title = "Narrative Event Listener", .category = {}, .colour = {}})
      .Field<DynamicNarrativeEventList>("eventList", &NarrativeEventListenerNodeBase::eventList);
}

}  // namespace Roadmoor
