/*
 * Registers the narrative node classes with the graph's type registry, together with the enums and
 * the stored fields some of them need. One public function calls a private helper per group and
 * registers two further nodes itself. Each node gets a string id, the class name behind the prefix
 * "Roadmoor.", and library information looked up by the bare class name. The strings are not tied
 * to the C++ names, so a misspelt one still compiles. A new node needs its include here and a
 * Register call in a function that is reached from the public one.
 */
#include "narrative_nodes/NarrativeNodeTypes.h"

#include "engine/data/Reflection.h"
#include "engine/graph/NodeTypes.h"
#include "narrative_nodes/CameraEffectNarrativeNode.h"
#include "narrative_nodes/CarBranchDecisionsNarrativeNode.h"
#include "narrative_nodes/CarBranchModeNarrativeNode.h"
#include "narrative_nodes/CarJumpToNarrativeNode.h"
#include "narrative_nodes/CarSpeedOverDistanceNarrativeNode.h"
#include "narrative_nodes/CarSpeedOverTimeNarrativeNode.h"
#include "narrative_nodes/CarSplineMarkerNarrativeNode.h"
#include "narrative_nodes/ChangeCameraNode.h"
#include "narrative_nodes/ChangeEnvironmentNode.h"
#include "narrative_nodes/CharacterAnimationNarrativeNode.h"
#include "narrative_nodes/ControlAnimationNarrativeNode.h"
#include "narrative_nodes/ControlAudioNarrativeNode.h"
#include "narrative_nodes/ControlParticleEmitterNarrativeNode.h"
#include "narrative_nodes/CutsceneNarrativeNode.h"
#include "narrative_nodes/EffectControlNode.h"
#include "narrative_nodes/ForceCameraNarrativeNode.h"
#include "narrative_nodes/InteractableControlNode.h"
#include "narrative_nodes/InteractableNarrativeNode.h"
#include "narrative_nodes/InteractableStateNarrativeNode.h"
#include "narrative_nodes/InteractableValueNarrativeNode.h"
#include "narrative_nodes/InventoryAddNode.h"
#include "narrative_nodes/InventoryItemToggleNode.h"
#include "narrative_nodes/InventoryRemoveNode.h"
#include "narrative_nodes/InventoryRequestNode.h"
#include "narrative_nodes/NodeLibrary.h"
#include "narrative_nodes/PostEffectNarrativeNodes.h"
#include "narrative_nodes/PuzzleStartNode.h"
#include "narrative_nodes/RequireInteractionNarrativeNode.h"
#include "narrative_nodes/ScreenFaderNarrativeNode.h"
#include "narrative_nodes/SetActiveNarrativeNode.h"
#include "narrative_nodes/SetInteractableNarrativeNode.h"
#include "narrative_nodes/SetInteractionObligatoryNarrativeNode.h"
#include "narrative_nodes/ShakeCameraNarrativeNode.h"
#include "narrative_nodes/TweenNarrativeNode.h"
#include "narrative_nodes/UnlockAchievementNode.h"

namespace Roadmoor {

namespace {

// The scene-object, animation, tween, cutscene, audio and environment nodes.
void RegisterSceneObjectNodeTypes() {
  using engine::graph::NodeTypes;
  // The pattern for the whole file: the template argument is the C++ class, the first string is
  // its id, and the second, without the prefix, selects the library information. For this node
  // these are "Roadmoor.ChangeEnvironmentNode" and "ChangeEnvironmentNode". When copying an entry,
  // change all three together.
  NodeTypes::Register<ChangeEnvironmentNode>("Roadmoor.ChangeEnvironmentNode",
                                             NodeLibraryInfo("ChangeEnvironmentNode"));
  NodeTypes::Register<SetActiveNarrativeNode>("Roadmoor.SetActiveNarrativeNode",
                                              NodeLibraryInfo("SetActiveNarrativeNode"));
  NodeTypes::Register<ControlParticleEmitterNarrativeNode>(
      "Roadmoor.ControlParticleEmitterNarrativeNode", NodeLibraryInfo("ControlParticleEmitterNarrativeNode"));
  using Animation = ControlAnimationNarrativeNode;
  // The Field calls chain on the result of Register, so they must stay before the semicolon. Each
  // ties a name to a member pointer: renaming the member breaks the build here, but the string
  // does not follow by itself. The last argument is the field's default, false for these switches.
  NodeTypes::Register<Animation>("Roadmoor.ControlAnimationNarrativeNode",
                                 NodeLibraryInfo("ControlAnimationNarrativeNode"))
      .Field("playNamedState", &Animation::playNamedState, false)
      .Field("changeAnimatorSpeed", &Animation::changeAnimatorSpeed, false)
      .Field("setBoolParameter", &Animation::setBoolParameter, false)
      .Field("setFloatParameter", &Animation::setFloatParameter, false)
      .Field("setIntParameter", &Animation::setIntParameter, false)
      .Field("setTriggerParameter", &Animation::setTriggerParameter, false)
      .Field("alsoEnableIfDisabled", &Animation::alsoEnableIfDisabled, false);
  using Character = CharacterAnimationNarrativeNode;
  // Two separate switches rather than one, so activating and deactivating can both be off, which
  // is their default.
  NodeTypes::Register<Character>("Roadmoor.CharacterAnimationNarrativeNode",
                                 NodeLibraryInfo("CharacterAnimationNarrativeNode"))
      .Field("activateIdleAnimations", &Character::activateIdleAnimations, false)
      .Field("deactivateIdleAnimations", &Character::deactivateIdleAnimations, false);
  // Four independent flags that start as false; nothing in this registration makes them exclude
  // one another, so a node may have several set.
  NodeTypes::Register<TweenNarrativeNode>("Roadmoor.TweenNarrativeNode",
                                          NodeLibraryInfo("TweenNarrativeNode"))
      .Field("tweenPosition", &TweenNarrativeNode::tweenPosition, false)
      .Field("tweenScale", &TweenNarrativeNode::tweenScale, false)
      .Field("tweenRotation", &TweenNarrativeNode::tweenRotation, false)
      .Field("tweenAlpha", &TweenNarrativeNode::tweenAlpha, false);
  NodeTypes::Register<CutsceneNarrativeNode>("Roadmoor.CutsceneNarrativeNode",
                                             NodeLibraryInfo("CutsceneNarrativeNode"));
  // An enum is registered as pairs of name and value. An enumerator missing from the list still
  // compiles but has no name here, so extend the list whenever the enum grows. SoundService has no
  // include of its own above and arrives through another header.
  engine::RegisterEnum<SoundService::EventMode>("Roadmoor.SoundService.EventMode",
                                                {{"None", SoundService::EventMode::None},
                                                 {"Play", SoundService::EventMode::Play},
                                                 {"Stop", SoundService::EventMode::Stop},
                                                 {"Toggle", SoundService::EventMode::Toggle},
                                                 {"PlayIfStopped", SoundService::EventMode::PlayIfStopped}});
  // Kept apart from EventMode, with an id that follows the C++ nesting: namespace, outer class,
  // enum.
  engine::RegisterEnum<SoundService::ParameterMode>("Roadmoor.SoundService.ParameterMode",
                                                    {{"Combine", SoundService::ParameterMode::Combine},
                                                     {"Overwrite", SoundService::ParameterMode::Overwrite}});
  // No Field calls follow, so this entry declares no stored fields; the two enums above are
  // registered in their own right.
  NodeTypes::Register<ControlAudioNarrativeNode>("Roadmoor.ControlAudioNarrativeNode",
                                                 NodeLibraryInfo("ControlAudioNarrativeNode"));
}

// Registers the car nodes, with their enums placed ahead of them. The enums are nested in node
// classes, so their ids carry the class name as a middle part, which keeps short names such as
// "EventType" apart from those of other classes.
void RegisterCarNodeTypes() {
  using engine::graph::NodeTypes;
  using Decisions = CarBranchDecisionsNarrativeNode;
  // The strings repeat the enumerators letter for letter, so "BlacklistMarkers" stands for
  // TargetList::BlacklistMarkers. Keep to that when adding an entry, as a wrong pairing would
  // still compile.
  engine::RegisterEnum<Decisions::TargetList>("Roadmoor.CarBranchDecisionsNarrativeNode.TargetList",
                                              {{"Decisions", Decisions::TargetList::Decisions},
                                               {"BlacklistMarkers", Decisions::TargetList::BlacklistMarkers},
                                               {"PreferredMarkers", Decisions::TargetList::PreferredMarkers}});
  // A second enum of the same node: this one names the operation, the one above the list it
  // applies to.
  engine::RegisterEnum<Decisions::TargetOperation>("Roadmoor.CarBranchDecisionsNarrativeNode.TargetOperation",
                                                   {{"Set", Decisions::TargetOperation::Set},
                                                    {"Add", Decisions::TargetOperation::Add},
                                                    {"Remove", Decisions::TargetOperation::Remove},
                                                    {"Clear", Decisions::TargetOperation::Clear}});
  engine::RegisterEnum<CarSplineMarkerNarrativeNode::EventType>(
      "Roadmoor.CarSplineMarkerNarrativeNode.EventType",
      {{"RearSegment", CarSplineMarkerNarrativeNode::EventType::RearSegment},
       {"FrontSegment", CarSplineMarkerNarrativeNode::EventType::FrontSegment}});
  // The alias Decisions is local to this function; the id and the library name still spell out the
  // full class name.
  NodeTypes::Register<Decisions>("Roadmoor.CarBranchDecisionsNarrativeNode",
                                 NodeLibraryInfo("CarBranchDecisionsNarrativeNode"));
  NodeTypes::Register<CarBranchModeNarrativeNode>("Roadmoor.CarBranchModeNarrativeNode",
                                                  NodeLibraryInfo("CarBranchModeNarrativeNode"));
  NodeTypes::Register<CarJumpToNarrativeNode>("Roadmoor.CarJumpToNarrativeNode", NodeLibraryInfo("CarJumpToNarrativeNode"));
  NodeTypes::Register<CarSpeedOverDistanceNarrativeNode>("Roadmoor.CarSpeedOverDistanceNarrativeNode",
                                                         NodeLibraryInfo("CarSpeedOverDistanceNarrativeNode"));
  NodeTypes::Register<CarSpeedOverTimeNarrativeNode>("Roadmoor.CarSpeedOverTimeNarrativeNode",
                                                     NodeLibraryInfo("CarSpeedOverTimeNarrativeNode"));
  NodeTypes::Register<CarSplineMarkerNarrativeNode>("Roadmoor.CarSplineMarkerNarrativeNode",
                                                    NodeLibraryInfo("CarSplineMarkerNarrativeNode"));
}

// Registers the camera, screen and post-processing nodes. The aliases shorten enums from four
// different classes; the ids below keep the full class names, so an alias can be renamed without
// changing what is registered.
void RegisterCameraNodeTypes() {
  using engine::graph::NodeTypes;
  using Effect = CameraEffectNarrativeNode::Effect;
  using Control = EffectControlNode::EffectControlValue;
  using Action = ForceCameraNarrativeNode::CameraAction;
  using Turn = PlayerCameraController::TurnDirection;
  // None is listed like the other values, so the absence of an effect has a name too.
  engine::RegisterEnum<Effect>("Roadmoor.CameraEffectNarrativeNode.Effect",
                               {{"None", Effect::None},
                                {"Drunk", Effect::Drunk},
                                {"FadeBlackSphere", Effect::FadeBlackSphere},
                                {"UseCustomName", Effect::UseCustomName}});
  engine::RegisterEnum<Control>("Roadmoor.EffectControlNode.EffectControlValue",
                                {{"StartEffect", Control::StartEffect}, {"StopEffect", Control::StopEffect}});
  // These names begin in lower case because the enumerators do; changing the case here would
  // register a different name.
  engine::RegisterEnum<Action>("Roadmoor.ForceCameraNarrativeNode.CameraAction",
                               {{"startRotation", Action::startRotation},
                                {"startMovement", Action::startMovement},
                                {"returnToOriginalPosition", Action::returnToOriginalPosition},
                                {"returnControlToPlayer", Action::returnControlToPlayer}});
  // Belongs to PlayerCameraController and not to a node, hence the different class name in the id.
  // The underscores are part of the enumerator names.
  engine::RegisterEnum<Turn>("Roadmoor.PlayerCameraController.TurnDirection",
                             {{"Auto", Turn::Auto}, {"Left_Turn", Turn::Left_Turn}, {"Right_Turn", Turn::Right_Turn}});
  NodeTypes::Register<ChangeCameraNode>("Roadmoor.ChangeCameraNode", NodeLibraryInfo("ChangeCameraNode"));
  NodeTypes::Register<ForceCameraNarrativeNode>("Roadmoor.ForceCameraNarrativeNode", NodeLibraryInfo("ForceCameraNarrativeNode"));
  NodeTypes::Register<ShakeCameraNarrativeNode>("Roadmoor.ShakeCameraNarrativeNode", NodeLibraryInfo("ShakeCameraNarrativeNode"));
  NodeTypes::Register<CameraEffectNarrativeNode>("Roadmoor.CameraEffectNarrativeNode",
                                                 NodeLibraryInfo("CameraEffectNarrativeNode"));
  NodeTypes::Register<EffectControlNode>("Roadmoor.EffectControlNode", NodeLibraryInfo("EffectControlNode"));
  NodeTypes::Register<ScreenFaderNarrativeNode>("Roadmoor.ScreenFaderNarrativeNode", NodeLibraryInfo("ScreenFaderNarrativeNode"));
  // Versions 1 and 2 are separate classes with separate ids, so both can be used side by side and
  // neither stands in for the other.
  NodeTypes::Register<SetPostprocessingProfileV1NarrativeNode>("Roadmoor.SetPostprocessingProfileV1NarrativeNode",
                                                               NodeLibraryInfo("SetPostprocessingProfileV1NarrativeNode"));
  NodeTypes::Register<SetPostprocessingProfileV2NarrativeNode>("Roadmoor.SetPostprocessingProfileV2NarrativeNode",
                                                               NodeLibraryInfo("SetPostprocessingProfileV2NarrativeNode"));
}

// Registers the nodes that deal with interactables. Only the first and the last of them declare
// stored fields; the others are registered by id and library information alone.
void RegisterInteractableNodeTypes() {
  using engine::graph::NodeTypes;
  using Names = std::vector<std::string>;
  // The field type is written out as a list of strings and no default is passed, unlike the
  // boolean switches elsewhere.
  NodeTypes::Register<InteractableNarrativeNode>("Roadmoor.InteractableNarrativeNode",
                                                 NodeLibraryInfo("InteractableNarrativeNode"))
      .Field<Names>("interactions", &InteractableNarrativeNode::interactions);
  // This node and the value node below take their key through a port, so there is no field to
  // declare for it.
  NodeTypes::Register<InteractableStateNarrativeNode>("Roadmoor.InteractableStateNarrativeNode",
                                                      NodeLibraryInfo("InteractableStateNarrativeNode"));
  NodeTypes::Register<InteractableValueNarrativeNode>("Roadmoor.InteractableValueNarrativeNode",
                                                      NodeLibraryInfo("InteractableValueNarrativeNode"));
  NodeTypes::Register<InteractableControlNode>("Roadmoor.InteractableControlNode", NodeLibraryInfo("InteractableControlNode"));
  NodeTypes::Register<SetInteractableNarrativeNode>("Roadmoor.SetInteractableNarrativeNode",
                                                    NodeLibraryInfo("SetInteractableNarrativeNode"));
  NodeTypes::Register<SetInteractionObligatoryNarrativeNode>("Roadmoor.SetInteractionObligatoryNarrativeNode",
                                                             NodeLibraryInfo("SetInteractionObligatoryNarrativeNode"));
  // Both fields are reached through EventWaitNode, so a change to that class affects this entry as
  // well. The leading underscore in "_events" is part of the registered name. rememberEvent is the
  // one boolean in this file whose default is true.
  NodeTypes::Register<RequireInteractionNarrativeNode>("Roadmoor.RequireInteractionNarrativeNode",
                                                       NodeLibraryInfo("RequireInteractionNarrativeNode"))
      .Field<Names>("_events", &EventWaitNode::_events)
      .Field<bool>("rememberEvent", &EventWaitNode::rememberEvent, true);
}

// Registers the inventory nodes. Their keys, indices and timeouts come in through ports, which
// each node declares itself, so a single stored field is enough for the group.
void RegisterInventoryNodeTypes() {
  using engine::graph::NodeTypes;
  NodeTypes::Register<InventoryAddNode>("Roadmoor.InventoryAddNode", NodeLibraryInfo("InventoryAddNode"));
  NodeTypes::Register<InventoryRemoveNode>("Roadmoor.InventoryRemoveNode", NodeLibraryInfo("InventoryRemoveNode"));
  NodeTypes::Register<InventoryItemToggleNode>("Roadmoor.InventoryItemToggleNode",
                                               NodeLibraryInfo("InventoryItemToggleNode"));
  // The default repeats the initialiser of requestAction in the class; change both together, or a
  // newly built node and the registered default will differ. It is wrapped in std::string to give
  // it the member's own type instead of that of a character array.
  NodeTypes::Register<InventoryRequestNode>("Roadmoor.InventoryRequestNode", NodeLibraryInfo("InventoryRequestNode"))
      .Field("requestAction", &InventoryRequestNode::requestAction, std::string("Show to Driver"));
}

}  // namespace

// The single entry point, as the helpers are private to this source file. A helper that is not
// called from here leaves its types unregistered, with no error from the code itself. No node or
// enum appears in more than one group, so no call replaces the entry of another.
void RegisterNarrativeNodeTypes() {
  using engine::graph::NodeTypes;
  RegisterCarNodeTypes();
  RegisterCameraNodeTypes();
  RegisterInteractableNodeTypes();
  RegisterInventoryNodeTypes();
  // Registered directly because it belongs to none of the groups. Its stored field is a whole
  // DynamicNarrativeEventList, named explicitly as the field type and given no default.
  NodeTypes::Register<PuzzleStartNode>("Roadmoor.PuzzleStartNode", NodeLibraryInfo("PuzzleStartNode"))
      .Field<DynamicNarrativeEventList>("eventList", &PuzzleStartNode::eventList);
  NodeTypes::Register<UnlockAchievementNode>("Roadmoor.UnlockAchievementNode",
                                             NodeLibraryInfo("UnlockAchievementNode"));
  // Adds the last and most mixed group, including the sound enums, which no other helper
  // registers.
  RegisterSceneObjectNodeTypes();
}

}  // namespace Roadmoor
