#include "narrative_nodes/NarrativeNodeTypes.h"

#include "engine/graph/NodeTypes.h"
#include "narrative_nodes/ChangeEnvironmentNode.h"
#include "narrative_nodes/CharacterAnimationNarrativeNode.h"
#include "narrative_nodes/ControlAnimationNarrativeNode.h"
#include "narrative_nodes/ControlAudioNarrativeNode.h"
#include "narrative_nodes/ControlParticleEmitterNarrativeNode.h"
#include "narrative_nodes/CutsceneNarrativeNode.h"
#include "narrative_nodes/NodeLibrary.h"
#include "narrative_nodes/PuzzleStartNode.h"
#include "narrative_nodes/SetActiveNarrativeNode.h"
#include "narrative_nodes/TweenNarrativeNode.h"
#include "narrative_nodes/UnlockAchievementNode.h"

namespace Roadmoor {

namespace {

// The scene-object, animation, tween, cutscene, audio and environment nodes.
void RegisterSceneObjectNodeTypes() {
  using engine::graph::NodeTypes;
  NodeTypes::Register<ChangeEnvironmentNode>("Roadmoor.ChangeEnvironmentNode",
                                             NodeLibraryInfo("ChangeEnvironmentNode"));
  NodeTypes::Register<SetActiveNarrativeNode>("Roadmoor.SetActiveNarrativeNode",
                                              NodeLibraryInfo("SetActiveNarrativeNode"));
  NodeTypes::Register<ControlParticleEmitterNarrativeNode>(
      "Roadmoor.ControlParticleEmitterNarrativeNode", NodeLibraryInfo("ControlParticleEmitterNarrativeNode"));
  using Animation = ControlAnimationNarrativeNode;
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
  NodeTypes::Register<Character>("Roadmoor.CharacterAnimationNarrativeNode",
                                 NodeLibraryInfo("CharacterAnimationNarrativeNode"))
      .Field("activateIdleAnimations", &Character::activateIdleAnimations, false)
      .Field("deactivateIdleAnimations", &Character::deactivateIdleAnimations, false);
  NodeTypes::Register<TweenNarrativeNode>("Roadmoor.TweenNarrativeNode",
                                          NodeLibraryInfo("TweenNarrativeNode"))
      .Field("tweenPosition", &TweenNarrativeNode::tweenPosition, false)
      .Field("tweenScale", &TweenNarrativeNode::tweenScale, false)
      .Field("tweenRotation", &TweenNarrativeNode::tweenRotation, false)
      .Field("tweenAlpha", &TweenNarrativeNode::tweenAlpha, false);
  NodeTypes::Register<CutsceneNarrativeNode>("Roadmoor.CutsceneNarrativeNode",
                                             NodeLibraryInfo("CutsceneNarrativeNode"));
  engine::RegisterEnum<SoundService::EventMode>("Roadmoor.SoundService.EventMode",
                                                {{"None", SoundService::EventMode::None},
                                                 {"Play", SoundService::EventMode::Play},
                                                 {"Stop", SoundService::EventMode::Stop},
                                                 {"Toggle", SoundService::EventMode::Toggle},
                                                 {"PlayIfStopped", SoundService::EventMode::PlayIfStopped}});
  engine::RegisterEnum<SoundService::ParameterMode>("Roadmoor.SoundService.ParameterMode",
                                                    {{"Combine", SoundService::ParameterMode::Combine},
                                                     {"Overwrite", SoundService::ParameterMode::Overwrite}});
  NodeTypes::Register<ControlAudioNarrativeNode>("Roadmoor.ControlAudioNarrativeNode",
                                                 NodeLibraryInfo("ControlAudioNarrativeNode"));
}

}  // namespace

void RegisterNarrativeNodeTypes() {
  using engine::graph::NodeTypes;
  NodeTypes::Register<PuzzleStartNode>("Roadmoor.PuzzleStartNode", NodeLibraryInfo("PuzzleStartNode"))
      .Field<DynamicNarrativeEventList>("eventList", &PuzzleStartNode::eventList);
  NodeTypes::Register<UnlockAchievementNode>("Roadmoor.UnlockAchievementNode",
                                             NodeLibraryInfo("UnlockAchievementNode"));
  RegisterSceneObjectNodeTypes();
}

}  // namespace Roadmoor
