/*
 * Runs a cutscene from Enter to Exit on one of two paths. Without a file, Enter calls
 * StartPlaying(true) and the director's callback ends the node; with a file, the video's start
 * callback calls StartPlaying(false) and the controller's onFinished ends it. Both paths, and the
 * failures that end the node early, meet in Exit. The running_ flag lets Exit do its work once per
 * Enter, which keeps the mute and the unmute paired.
 */
#include "narrative_nodes/CutsceneNarrativeNode.h"

#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "framework/diagnostics/Performance.h"
#include "framework/services/ServiceLocator.h"
#include "interaction/SceneObjectRegistry.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EventConfig.h"

namespace Roadmoor {

namespace {
GameManager* Root() { return GameManager::IsInstantiated() ? GameManager::Instance() : nullptr; }
}  // namespace

// A graph unloaded during its cutscene leaves no call back into the node behind.
CutsceneNarrativeNode::~CutsceneNarrativeNode() {
  // Equal to the delegates handed out in Enter and StartPlaying because it names the same object
  // and method. The director's callback is cleared only while it is still this one, so a cutscene
  // started since by another node keeps its own.
  const engine::Delegate<void()> exit(this, &CutsceneNarrativeNode::Exit);
  if (videoController_) videoController_->onFinished -= exit;
  if (director_ && director_->onFinishedPlayingCallback == exit) director_->onFinishedPlayingCallback = {};
}

void CutsceneNarrativeNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  streamingFile_ = &AddValueIn<std::string>("Streaming File");
  audioEvent_ = &AddValueIn<std::string>("Audio event");
  sequenceAsset_ = &AddValueIn<engine::TimelineAssetPtr>("Sequence asset");
  showVideoAfterOut_ = &AddValueIn<bool>("Show Video After Out");
  restrictCleanup_ = &AddValueIn<bool>("Restrict Performance Cleanup");
  AddValueOut<float>("Progress", [this] { return Progress(); });
  AddFlowIn("Stop", this, &CutsceneNarrativeNode::Stop);
  out_ = &AddFlowOut("Out");
}

void CutsceneNarrativeNode::OnGraphBegin() {
  UpdateNarrativeNode::OnGraphBegin();
  // Taken once per graph start; it may be null, so each use below tests it.
  videoController_ = GameManager::VideoController();
}

void CutsceneNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  if (!restrictCleanup_->Value()) Tarnwick::Performance::CleanUp();
  UpdateNarrativeNode::Enter(signal);
  // Must be set before the early Exit calls below: Exit returns at once while this is false, and
  // interactions would stay muted.
  running_ = true;
  if (auto* root = Root()) root->MuteInteractionsFromGraph();
  director_ = SceneObjectRegistry::FindAsset<RegisteredDirector>(DIRECTOR_NAME);
  if (videoController_) videoController_->keepRendererAlive = true;

  const std::string file = streamingFile_->Value();
  if (file.empty()) {
    if (!sequenceAsset_->Value()) {
      engine::Log::Error("CutsceneNarrativeNode " + std::to_string(ID()) +
                         ": neither a streaming file nor a sequence asset to play; it ends at once");
      Exit();
      return;
    }
    StartPlaying(true);
    return;
  }
  engine::Log::Warning("CutsceneNarrativeNode: using asset file deprecated. Use timeline instead.");
  if (!videoController_) {
    engine::Log::Error("CutsceneNarrativeNode " + std::to_string(ID()) + ": no video controller to play " +
                       file);
    Exit();
    return;
  }
  // StartPlaying gets false because the end of the video, not that of the sequence, is to finish
  // the node here.
  videoController_->StartPlay(file, [alive = std::weak_ptr<CutsceneNarrativeNode*>(alive_)] {
    if (const auto node = alive.lock()) (*node)->StartPlaying(false);
  });
  // Exit removes this listener again, so a later video on the same controller does not end this
  // node.
  videoController_->onFinished += engine::Delegate<void()>(this, &CutsceneNarrativeNode::Exit);
}

void CutsceneNarrativeNode::StartPlaying(bool withDirectorCallback) {
  // An empty key means a cutscene without a voice line; the sequence below still plays.
  if (const std::string key = audioEvent_->Value(); !key.empty()) {
    using Tarnwick::Services::ServiceLocator;
    auto* sound =
        ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<SoundService>() : nullptr;
    if (sound)
      SoundEventEmitterExtensions::PlayEvent(sound->Cutscene(), sound->Events().GetDriverSpeechEvent(key));
  }
  const engine::TimelineAssetPtr sequence = sequenceAsset_->Value();
  // Ends the work only on the video path, where the sequence is optional; on the other path Enter
  // has already made sure there is one.
  if (!sequence) return;
  if (!director_) {
    // Nothing would ever end the sequence: the node ends now rather than keep the ride muted.
    engine::Log::Error(std::string("CutsceneNarrativeNode: no director '") + DIRECTOR_NAME +
                       "' to play the sequence");
    // On the video path onFinished still ends the node, so a missing director costs only the
    // sequence there.
    if (withDirectorCallback) Exit();
    return;
  }
  director_->PlayCutscene(sequence, withDirectorCallback
                                        ? engine::Delegate<void()>(this, &CutsceneNarrativeNode::Exit)
                                        : engine::Delegate<void()>());
}

void CutsceneNarrativeNode::Stop(engine::graph::FlowSignal /*signal*/) {
  // Exit is not called here: the abort is expected to come back through onFinished, which leads to
  // it.
  if (videoController_) videoController_->AbortPlaying({});
}

void CutsceneNarrativeNode::Exit() {
  if (!running_) return;
  // Cleared before anything else, so that an Exit raised again by the calls below returns at the
  // guard.
  running_ = false;
  if (auto* root = Root()) root->UnmuteInteractionsFromGraph();
  if (videoController_) {
    videoController_->onFinished -= engine::Delegate<void()>(this, &CutsceneNarrativeNode::Exit);
    if (!showVideoAfterOut_->Value()) videoController_->keepRendererAlive = false;
  }
  if (!restrictCleanup_->Value()) Tarnwick::Performance::CleanUp();
  // Comes before the output fires, so a graph that loops from "Out" back to "In" enters a node
  // already at rest.
  Leave();
  const GameManager* root = Root();
  // Without a game manager there is no ride to abort, and the output fires.
  if (!root || !root->isAbortingRide) out_->Fire(flow);
}

float CutsceneNarrativeNode::Progress() const {
  // Reads the video controller alone, never the director; 0 without a controller.
  return videoController_ ? videoController_->ProgressValue() : 0.0f;
}

}  // namespace Roadmoor
