#include "narrative/NarrativeTypes.h"

#include "engine/data/Reflection.h"
#include "engine/graph/NodeTypes.h"
#include "narrative/ControlNarrativeGraph.h"
#include "narrative/NarrativeEventInvoker.h"
#include "narrative/NarrativeEventListener.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/CheckPointNarrativeNode.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "narrative/nodes/EndRideNarrativeNode.h"
#include "narrative/nodes/NarrativeEventListenerNode.h"
#include "narrative/nodes/StartRideNarrativeNode.h"
#include "narrative/nodes/WaitForNarrativeEventNode.h"

namespace Roadmoor {

void RegisterNarrativeTypes() {
  using Names = std::vector<std::string>;
  engine::Reflect<DriverSpeechConfig>("Roadmoor.DriverSpeechConfig");
  engine::Reflect<NarrativeSystemManager>("Roadmoor.NarrativeSystemManager")
      .Field("driverSpeechConfig", &NarrativeSystemManager::driverSpeechConfig);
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

  using engine::graph::NodeTypes;
  NodeTypes::Register<StartRideNarrativeNode>(
      "Roadmoor.StartRideNarrativeNode",
      {.title = "Start Ride", .category = {}, .colour = {}, .description = "Should be the first Node in the Graph"})
      .Field("defaultWhiteFade", &StartRideNarrativeNode::defaultWhiteFade, false);
  NodeTypes::Register<CheckPointNarrativeNode>(
      "Roadmoor.CheckPointNarrativeNode",
      {.title = "Checkpoint",
       .category = {},
       .colour = {},
       .description = "Saves the current state of the game. Also if checkpointName matches with savegame, flow "
                      "resumes from this node's Loaded port or Out port if the Loaded port is not connected."})
      .Field("checkpointName", &CheckPointNarrativeNode::checkpointName)
      .Field("_rideProgressPercentage", &CheckPointNarrativeNode::_rideProgressPercentage, 0.0f)
      .Field("whiteFade", &CheckPointNarrativeNode::whiteFade, false);
  NodeTypes::Register<EndRideNarrativeNode>(
      "Roadmoor.EndRideNarrativeNode",
      {.title = "End Ride", .category = {}, .colour = {}, .description = "Use this node to end a ride."});

  using Speech = DriverSpeechNarrativeNode;
  engine::RegisterEnum<Speech::SpeechType>("Roadmoor.DriverSpeechNarrativeNode.SpeechType",
                                           {{"Driver", Speech::SpeechType::Driver},
                                            {"Radio", Speech::SpeechType::Radio},
                                            {"Waitress", Speech::SpeechType::Waitress}});
  engine::RegisterEnum<Speech::WaitingState>("Roadmoor.DriverSpeechNarrativeNode.WaitingState",
                                             {{"InDelay", Speech::WaitingState::InDelay},
                                              {"DriverSpeech", Speech::WaitingState::DriverSpeech},
                                              {"OutDelay", Speech::WaitingState::OutDelay},
                                              {"Finished", Speech::WaitingState::Finished}});
  engine::Reflect<Speech::SplitKey>("Roadmoor.DriverSpeechNarrativeNode.SplitKey");
  NodeTypes::Register<Speech>("Roadmoor.DriverSpeechNarrativeNode",
                              {.title = "Driver Speech", .category = {}, .colour = {}})
      .Field("isInterruptableEntry", &Speech::isInterruptableEntry, true)
      .Field("isInterruptableExit", &Speech::isInterruptableExit, true)
      .Field("bodyAnimationClip", &Speech::bodyAnimationClip)
      .Field("facialAnimationClip", &Speech::facialAnimationClip)
      .Field("ignoreVoiceLength", &Speech::ignoreVoiceLength, false)
      .Field("ignoreBodyLength", &Speech::ignoreBodyLength, false)
      .Field("ignoreFacialLength", &Speech::ignoreFacialLength, false)
      .Field("subtitleOnly", &Speech::subtitleOnly, false)
      .Field("centerSubtitles", &Speech::centerSubtitles, false);
}

}  // namespace Roadmoor
