/*
 * Registers the narrative components, enumerations and graph nodes by name, so that scene and
 * graph files can refer to them. RegisterNarrativeTypes is the entry point: it reflects the
 * components, registers the event, ride and speech nodes itself, and leaves the flow nodes to
 * RegisterFlowControlTypes. Component and node registrations can be continued with Field and
 * Method calls, which pair a text name with a member pointer. No ports are listed, since a node
 * declares those itself, as CheckPointNarrativeNode does in DeclarePorts. The name strings are
 * independent of the C++ identifiers, so renaming a class does not change them.
 */
#include "narrative/NarrativeTypes.h"

#include "engine/data/Reflection.h"
#include "engine/graph/NodeTypes.h"
#include "narrative/ControlNarrativeGraph.h"
#include "narrative/NarrativeEventInvoker.h"
#include "narrative/NarrativeEventListener.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/AllowIdleModeNarrativeNode.h"
#include "narrative/nodes/CheckPointNarrativeNode.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "narrative/nodes/EndRideNarrativeNode.h"
#include "narrative/nodes/EndSubSequenceNarrativeNode.h"
#include "narrative/nodes/FlowSelectorNarrativeNode.h"
#include "narrative/nodes/FlowStartDummyNode.h"
#include "narrative/nodes/FlowStopNarrativeNode.h"
#include "narrative/nodes/GlobalChoiceNarrativeNode.h"
#include "narrative/nodes/HintTextNarrativeNode.h"
#include "narrative/nodes/IsVRNode.h"
#include "narrative/nodes/IsVRSwitchNode.h"
#include "narrative/nodes/NarrativeEventListenerNode.h"
#include "narrative/nodes/NarrativeOverviewNarrativeNode.h"
#include "narrative/nodes/NodeReference.h"
#include "narrative/nodes/PlatformNarrativeNode.h"
#include "narrative/nodes/PlayerChoiceNarrativeNode.h"
#include "narrative/nodes/SendEventNode.h"
#include "narrative/nodes/StartRideNarrativeNode.h"
#include "narrative/nodes/StartSubSequenceNarrativeNode.h"
#include "narrative/nodes/ToDoNarrativeNode.h"
#include "narrative/nodes/WaitForFlowNarrativeNode.h"
#include "narrative/nodes/WaitForMarkerEventNode.h"
#include "narrative/nodes/WaitForNarrativeEventNode.h"
#include "narrative/nodes/WaitSpecificTimeNarrativeNode.h"

namespace Roadmoor {

namespace {

// The nodes that shape the flow: sub-sequences, selection and joins, waits, events, VR and
// platform branches, authoring aids, and the player's choices and hints.
void RegisterFlowControlTypes() {
  using engine::graph::NodeTypes;
  using Names = std::vector<std::string>;
  // The first string is the key of the type and the title its caption, so a title can be reworded,
  // while a changed key no longer matches files that use the old one. The designators have to stay
  // in the order title, category, colour, description, because C++20 accepts them only in
  // declaration order.
  NodeTypes::Register<StartSubSequenceNarrativeNode>(
      "Roadmoor.StartSubSequenceNarrativeNode",
      {.title = "Start SubSequence",
       .category = {},
       .colour = {},
       .description = "Starts a sub sequence. Only one sub sequence can be active at a time.\n"
                      "Call 'OnOpenMenu' when a menu is opened.\n"
                      "'Finish' starts the sub sequence as soon as the main sequence is paused."});
  // Adjacent literals join into one description with nothing between them, so the line break has
  // to stand inside the first.
  NodeTypes::Register<EndSubSequenceNarrativeNode>(
      "Roadmoor.EndSubSequenceNarrativeNode",
      {.title = "End SubSequence",
       .category = {},
       .colour = {},
       .description = "Use this to end a sub sequence and revert to the point where the subsequence started.\n"
                      "Call 'On Close Menu' when a menu is closed."});
  // Without a designator, description takes its default member initializer or, lacking one, is
  // initialized from an empty list.
  NodeTypes::Register<FlowStartDummyNode>("Roadmoor.FlowStartDummyNode",
                                          {.title = "Flow Start Dummy", .category = {}, .colour = {}});
  NodeTypes::Register<FlowStopNarrativeNode>(
      "Roadmoor.FlowStopNarrativeNode",
      {.title = "Flow Stop",
       .category = {},
       .colour = {},
       .description = "Use this node to terminate a parallel flow that is not a subsequence."});
  NodeTypes::Register<ToDoNarrativeNode>(
      "Roadmoor.ToDoNarrativeNode",
      {.title = "TO DO",
       .category = {},
       .colour = {},
       .description = "Use this node as a placeholder for not yet implemented features or passages."})
      .Field("toDo", &ToDoNarrativeNode::toDo);
  NodeTypes::Register<NodeReference>(
      "Roadmoor.NodeReference", {.title = "Node Reference",
                                 .category = {},
                                 .colour = {},
                                 .description = "This node shows the basic functions for custom nodes as reference."});
  NodeTypes::Register<NarrativeOverviewNarrativeNode>(
      "Roadmoor.NarrativeOverviewNarrativeNode",
      {.title = "Narrative Overview",
       .category = {},
       .colour = {},
       .description = "Used to check values regarding the whole Graph"});
  NodeTypes::Register<AllowIdleModeNarrativeNode>(
      "Roadmoor.AllowIdleModeNarrativeNode",
      {.title = "Allow Idle Mode", .category = {}, .colour = {}, .description = "Allow or forbid transition to idle mode"});
  // The title carries size markup within the string, so it is not plain text like the titles of
  // the other nodes.
  NodeTypes::Register<IsVRNode>(
      "Roadmoor.IsVRNode",
      {.title = "<size=20>IsVR</size>", .category = {}, .colour = {}, .description = "Returns true if this is VR."});
  NodeTypes::Register<IsVRSwitchNode>(
      "Roadmoor.IsVRSwitchNode",
      {.title = "Switch IsVR",
       .category = {},
       .colour = {},
       .description = "Branch the Flow based on if the game us running in VR or not."});
  // The one node here with a category of its own; the others pass an empty one.
  NodeTypes::Register<PlatformNarrativeNode>("Roadmoor.PlatformNarrativeNode",
                                             {.title = "Platform Node", .category = "Custom Nodes", .colour = {}})
      .Field("platformSerialized", &PlatformNarrativeNode::platformSerialized, Platform::None);
  NodeTypes::Register<SendEventNode>(
      "Roadmoor.SendEventNode",
      {.title = "Send Narrative Event", .category = {}, .colour = {}, .description = "Sends a narrative event."});
  // Both fields are reached through EventWaitNode, so the member pointers carry that class in
  // their type. A pointer to a base member converts implicitly to one of the derived node, but
  // template deduction does not make that conversion; the value types are therefore spelled out.
  NodeTypes::Register<WaitForMarkerEventNode>(
      "Roadmoor.WaitForMarkerEventNode",
      {.title = "Wait for Marker Event",
       .category = {},
       .colour = {},
       .description = "Wait for the car driving over a registered spline marker."})
      .Field<Names>("_events", &EventWaitNode::_events)
      .Field<bool>("rememberEvent", &EventWaitNode::rememberEvent, true);
  NodeTypes::Register<FlowSelectorNarrativeNode>(
      "Roadmoor.FlowSelectorNarrativeNode",
      {.title = "Flow Selector",
       .category = {},
       .colour = {},
       .description = "Matches every FlowInput to a FlowOutput. Only the first called input goes through. Later "
                      "inputs end in this node. Call 'In' in order to open the node again for one input. \n"
                      "If 'Timeout' is set the Flow will continue from Timeout-output after [Timeout] seconds if no "
                      "other input is called in time."})
      .Field("inFlowCount", &FlowSelectorNarrativeNode::inFlowCount, 1);
  // A join of one flow would just pass it on, so the count given here is 2, while the selector and
  // the player choice are given 1.
  NodeTypes::Register<WaitForFlowNarrativeNode>(
      "Roadmoor.WaitForFlowNarrativeNode",
      {.title = "Wait for Flow",
       .category = {},
       .colour = {},
       .description = "Waits for all Input flows to arrive before calling output flow."})
      .Field("_portCount", &WaitForFlowNarrativeNode::_portCount, 2);
  NodeTypes::Register<WaitSpecificTimeNarrativeNode>(
      "Roadmoor.WaitSpecificTimeNarrativeNode",
      {.title = "Wait Time",
       .category = {},
       .colour = {},
       .description = "Wait a specific time before passing the flow. \n'Start' is called when the wait time starts. "
                      "\n'Update' is called each Update while waiting. \n'Finish' is called when the wait time is "
                      "finished."})
      .Field("nonInterruptible", &WaitSpecificTimeNarrativeNode::nonInterruptible, false);

  // Only the number of answers is a field here. The key and the timeout that the description
  // mentions are not registered as fields, so look for them in the node class.
  NodeTypes::Register<PlayerChoiceNarrativeNode>(
      "Roadmoor.PlayerChoiceNarrativeNode",
      {.title = "Player Choice",
       .category = {},
       .colour = {},
       .description = "Pauses the flow and shows the answers of the key.\n"
                      "The flow continues from the output of the chosen answer, or from 'Timeout' after [Timeout] "
                      "seconds without a choice."})
      .Field("answerCount", &PlayerChoiceNarrativeNode::answerCount, 1);
  using GlobalChoice = GlobalChoiceNarrativeNode;
  // The registered name spells the nesting of the enumeration in its class with a dot. Each text
  // is paired with its enumerator explicitly, so neither the order of the pairs nor the numeric
  // values affect the match.
  engine::RegisterEnum<GlobalChoice::GlobalChoiceAction>(
      "Roadmoor.GlobalChoiceNarrativeNode.GlobalChoiceAction",
      {{"SET", GlobalChoice::GlobalChoiceAction::SET}, {"GET", GlobalChoice::GlobalChoiceAction::GET}});
  NodeTypes::Register<GlobalChoice>("Roadmoor.GlobalChoiceNarrativeNode",
                                    {.title = "Global Choice Control", .category = {}, .colour = {}});
  using Hint = HintTextNarrativeNode;
  // A new enumerator needs a pair here as well as in the class; the compiler does not notice when
  // one is left out.
  engine::RegisterEnum<Hint::TextAction>(
      "Roadmoor.HintTextNarrativeNode.TextAction",
      {{"Show", Hint::TextAction::Show}, {"HideCurrentHint", Hint::TextAction::HideCurrentHint}});
  engine::RegisterEnum<Hint::HintAnimation>("Roadmoor.HintTextNarrativeNode.HintAnimation",
                                            {{"Alert", Hint::HintAnimation::Alert}, {"Fork", Hint::HintAnimation::Fork}});
  NodeTypes::Register<Hint>(
      "Roadmoor.HintTextNarrativeNode",
      {.title = "Hint Text",
       .category = {},
       .colour = {},
       .description = "Shows a hint without delaying the flow.\n"
                      "With a display time the hint is cleared after that time; with a display time of 0 it stays "
                      "until a hint node with HideCurrentHint or a new hint.\n"
                      "'Secondary Key' is an optional second line."});
}

}  // namespace

// Components come first and nodes after them. DynamicNarrativeEventList stands between, ahead of
// the node whose eventList field has that type. The function above has internal linkage, so other
// source files can reach its registrations only through this one.
void RegisterNarrativeTypes() {
  using Names = std::vector<std::string>;
  engine::Reflect<DriverSpeechConfig>("Roadmoor.DriverSpeechConfig");
  // The configuration is the only hub member opened to scene files. The rest is run-time state:
  // controllers arrive through AddFlowController and checkpoints through OnGraphBegin of their
  // nodes. If the field is left empty, DriverSpeechConfigOf logs an error and returns null.
  engine::Reflect<NarrativeSystemManager>("Roadmoor.NarrativeSystemManager")
      .Field("driverSpeechConfig", &NarrativeSystemManager::driverSpeechConfig);
  engine::Reflect<ControlNarrativeGraph>("Roadmoor.ControlNarrativeGraph")
      .Field("myGraphController", &ControlNarrativeGraph::myGraphController)
      .Field("maxCheckDepth", &ControlNarrativeGraph::maxCheckDepth, 8);
  engine::Reflect<NarrativeEventListener>("Roadmoor.NarrativeEventListener")
      .Field("eventName", &NarrativeEventListener::eventName)
      .Field("onEvent", &NarrativeEventListener::onEvent)
      .Field("onlyListenOnce", &NarrativeEventListener::onlyListenOnce, false);
  // A method is registered, not a field, so the action is known by the name SendNarrativeEvent.
  // Renaming the C++ function leaves that name as it is.
  engine::Reflect<NarrativeEventInvoker>("Roadmoor.NarrativeEventInvoker")
      .Method("SendNarrativeEvent", &NarrativeEventInvoker::SendNarrativeEvent);

  // The pointer belongs to DynamicNodeOutputList, which is why Names is written out, as for the
  // event wait nodes.
  engine::Reflect<DynamicNarrativeEventList>("Roadmoor.DynamicNarrativeEventList")
      .Field<Names>("elements", &DynamicNodeOutputList::elements);
  // The two fields are the same as those of WaitForMarkerEventNode, under the same names. Both
  // nodes take them from EventWaitNode, so renaming or retyping one there has to be carried into
  // both registrations.
  engine::graph::NodeTypes::Register<WaitForNarrativeEventNode>(
      "Roadmoor.WaitForNarrativeEventNode",
      {.title = "Wait for Narrative Event",
       .category = {},
       .colour = {},
       .description = "Wait for a specific narrative event to happen."})
      .Field<Names>("_events", &EventWaitNode::_events)
      .Field<bool>("rememberEvent", &EventWaitNode::rememberEvent, true);
  // The field holds the reflected list type, not plain strings, so the event names sit one level
  // deeper, in its elements.
  engine::graph::NodeTypes::Register<NarrativeEventListenerNode>(
      "Roadmoor.NarrativeEventListenerNode",
      {.title = "Narrative Event Listener",
       .category = {},
       .colour = {},
       .description = "Listens to a specific event and calls respective output once the event occured. Listening "
                      "starts when StartListen input is called and stopped when StopListen input is called."})
      .Field<DynamicNarrativeEventList>("eventList", &NarrativeEventListenerNodeBase::eventList);
  // No type is registered both there and here; a new node belongs in just one of the two
  // functions.
  RegisterFlowControlTypes();

  using engine::graph::NodeTypes;
  NodeTypes::Register<StartRideNarrativeNode>(
      "Roadmoor.StartRideNarrativeNode",
      {.title = "Start Ride", .category = {}, .colour = {}, .description = "Should be the first Node in the Graph"})
      .Field("defaultWhiteFade", &StartRideNarrativeNode::defaultWhiteFade, false);
  // checkpointName is the key under which the node enters the hub's currentCheckpoints, and also
  // the name passed to the save service. An empty name keeps the node out of that map, yet "In"
  // still requests a save. The values 0.0f and false repeat the initial values in the class, so
  // change them in both places together.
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
  // The choice decides the speaker in DriverSpeechData::TryInit: each value selects its own sound
  // emitter, and only Driver also gets a character controller and with it animations. A new value
  // needs a pair here and a case in that switch, or its emitter name stays empty.
  engine::RegisterEnum<Speech::SpeechType>("Roadmoor.DriverSpeechNarrativeNode.SpeechType",
                                           {{"Driver", Speech::SpeechType::Driver},
                                            {"Radio", Speech::SpeechType::Radio},
                                            {"Waitress", Speech::SpeechType::Waitress}});
  engine::RegisterEnum<Speech::WaitingState>("Roadmoor.DriverSpeechNarrativeNode.WaitingState",
                                             {{"InDelay", Speech::WaitingState::InDelay},
                                              {"DriverSpeech", Speech::WaitingState::DriverSpeech},
                                              {"OutDelay", Speech::WaitingState::OutDelay},
                                              {"Finished", Speech::WaitingState::Finished}});
  // The name follows the same nesting rule as the enumerations above: the outer class, a dot, then
  // the nested type.
  engine::Reflect<Speech::SplitKey>("Roadmoor.DriverSpeechNarrativeNode.SplitKey");
  // An empty clip field is a valid setting: DriverSpeechData then derives the clip name from the
  // speech key. The three ignore flags do not silence anything; they only take the voice, body or
  // facial length out of the node's duration. With a voice of 4 and a body clip of 6,
  // ignoreBodyLength shortens the line from 6 to 4 while the body clip is still started.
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
