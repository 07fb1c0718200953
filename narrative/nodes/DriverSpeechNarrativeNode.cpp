/*
 * Plays one spoken line as a resumable sequence: OnUpdate burns down the current wait, and once it
 * is used up AdvancePhases runs actions until one needs another wait or the sequence ends. Entry
 * and exit are each split in two around an interruption offer, so a line held by the hub continues
 * later in the second half. The signal kept in flow at entry is the one "Start" and the final
 * "Out" fire with, however many ticks later. Data has to be resolved by OnGraphBegin first,
 * because the phases take the subtitle flag and duration from it.
 */
#include "narrative/nodes/DriverSpeechNarrativeNode.h"

#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "narrative/NarrativeSystemManager.h"
#include "ui/UIManager.h"

namespace Roadmoor {

DriverSpeechNarrativeNode::~DriverSpeechNarrativeNode() {
  // LastEnteredNode is a raw pointer and would dangle here; another line that has taken the place
  // since is left alone.
  if (LastEnteredNode == this) LastEnteredNode = nullptr;
}

void DriverSpeechNarrativeNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  _speechType = &AddValueIn<SpeechType>("Type", SpeechType::Driver);
  skip = &AddValueIn<bool>("Skip");
  inDelay = &AddValueIn<float>("InDelay");
  outDelay = &AddValueIn<float>("OutDelay");
  subtitleInDelay = &AddValueIn<float>("SubtitleInDelay");
  overrideMaxDuration = &AddValueIn<float>("Override Max Duration");
  key = &AddValueIn<std::string>("Key");
  splitKeys = &AddValueIn<std::vector<SplitKey>>("Split Keys");
  flowOut = &AddFlowOut("Out");
  flowStart = &AddFlowOut("Start");
}

// The null check lets this be read before DeclarePorts has created the port, giving an empty key.
std::string DriverSpeechNarrativeNode::KeyValue() const { return key ? key->Value() : std::string(); }

DriverSpeechNarrativeNode::SpeechType DriverSpeechNarrativeNode::speechType() const {
  return _speechType ? _speechType->Value() : SpeechType::Driver;
}

std::vector<DriverSpeechNarrativeNode::SplitKey> DriverSpeechNarrativeNode::SplitKeys() const {
  return splitKeys ? splitKeys->Value() : std::vector<SplitKey>{};
}

void DriverSpeechNarrativeNode::OnGraphBegin() {
  if (engine::graph::Graph* graph = GetGraph()) Data.TryInit(graph, *this);
}

void DriverSpeechNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  _phase = Phase::Begin;
  _currentWaitTime = 0;
  // Runs ahead of the skip test, so even a skipped line picks up a changed rig.
  Data.UpdateCharacterController(GetGraph(), *this);
  flow = signal;
  if (skip && skip->IsConnected() && skip->Value()) {
    flowOut->Fire(signal);
    return;
  }
  LastEnteredNode = this;
  _narrativeSystemManager = RideRoot::NarrativeHub();
  NarrativeSystemManager* hub = _narrativeSystemManager.Get();
  // When the offer is taken, the line is not ticking yet and "Start" has not fired; the callback
  // does both later. Without a hub the line simply goes on.
  if (isInterruptableEntry && hub &&
      hub->OfferInterruptionPoint(NarrativeInterruptionHandler::ResumeCallback(
          this, &DriverSpeechNarrativeNode::OnInterruptionCompletedWhileEntering)))
    return;
  OnInterruptionCompletedWhileEntering();
}

void DriverSpeechNarrativeNode::OnInterruptionCompletedWhileEntering() {
  UpdateNarrativeNode::Enter(flow);
  flowStart->Fire(flow);
}

void DriverSpeechNarrativeNode::OnUpdate() {
  if (_currentWaitTime > 0) {
    _currentWaitTime -= engine::Time::deltaTime();
    return;
  }
  float wait = 0;
  if (AdvancePhases(wait)) {
    _currentWaitTime = wait;
    return;
  }
  _currentWaitTime = 0;
  Leave();
}

// Every return with a wait has already moved _phase on, so the next call resumes behind that wait
// instead of repeating its action. A delay of 0 or less only breaks out of the switch, and the
// loop runs the next phase in the same tick.
bool DriverSpeechNarrativeNode::AdvancePhases(float& wait) {
  for (;;) {
    switch (_phase) {
      case Phase::Begin:
        _phase = Phase::AfterInDelay;
        if (const float delay = inDelay->Value(); delay > 0) {
          wait = delay;
          return true;
        }
        break;
      case Phase::AfterInDelay:
        if (!subtitleOnly) Data.StartDriverSpeech();
        _phase = Phase::AfterSubtitleInDelay;
        if (const float delay = subtitleInDelay->Value(); delay > 0) {
          wait = delay;
          return true;
        }
        break;
      case Phase::AfterSubtitleInDelay:
        if (!Data.HasSubtitle) {
          _phase = Phase::AfterSubtitle;
          // Cleared on this path too, or a value left from an earlier entry would stop the voice
          // in AfterSubtitle.
          _durationOverridden = false;
          break;
        }
        _remainingTime = Data.TotalDuration;
        _durationOverridden = false;
        if (const float overridden = overrideMaxDuration->Value(); overridden > 0) {
          _remainingTime = overridden;
          _durationOverridden = true;
        }
        _shownKey = key->Value();
        _splitIndex = 0;
        // The list is walked over many ticks, so a connected value is copied into a member that
        // outlives this call.
        if (splitKeys->IsConnected()) {
          _connectedSplitKeys = splitKeys->Value();
          _splitKeys = &_connectedSplitKeys;
        } else {
          _splitKeys = &splitKeys->OwnValue();
        }
        _phase = Phase::SplitKeys;
        break;
      case Phase::SplitKeys:
        // With 5 seconds and pre-delays 2, 1 and 4, the key shows for 2 (3 left) and the first
        // split key for 1 (2 left). As 4 is not below 2, the second split key takes the last 2
        // seconds and the third is never shown.
        if (_splitIndex < _splitKeys->size() && (*_splitKeys)[_splitIndex].preDelay < _remainingTime) {
          const SplitKey& split = (*_splitKeys)[_splitIndex++];
          _remainingTime -= split.preDelay;
          DisplayScreenText(_shownKey, split.preDelay);
          _shownKey = split.splitKey;
          if (split.preDelay > 0) {
            wait = split.preDelay;
            return true;
          }
          break;
        }
        // A split key not shorter than the time left ends the splitting, with every later one.
        DisplayScreenText(_shownKey, _remainingTime);
        _phase = Phase::AfterSubtitle;
        if (_remainingTime > 0) {
          wait = _remainingTime;
          return true;
        }
        break;
      case Phase::AfterSubtitle:
        if (_durationOverridden) Data.StopDriverSpeech();
        _phase = Phase::AfterOutDelay;
        if (const float delay = outDelay->Value(); delay > 0) {
          wait = delay;
          return true;
        }
        break;
      case Phase::AfterOutDelay:
      case Phase::Ended:
        _phase = Phase::Ended;
        return false;
    }
  }
}

// Without a game manager or user interface nothing is shown, but the phases keep their timing.
void DriverSpeechNarrativeNode::DisplayScreenText(const std::string& shownKey, float displayDuration) const {
  GameManager* root = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;
  if (UIManager* ui = root ? root->UIManager() : nullptr)
    ui->DisplayScreenText(shownKey, displayDuration);
}

void DriverSpeechNarrativeNode::Leave() {
  // A parallel line entered later keeps its place for the soft pause.
  if (LastEnteredNode == this) LastEnteredNode = nullptr;
  // Ticking ends before the offer; a held node that still ticked would find the sequence ended and
  // call Leave again.
  StopUpdating();
  NarrativeSystemManager* hub = _narrativeSystemManager.Get();
  if (hub && hub->OfferInterruptionPoint(NarrativeInterruptionHandler::ResumeCallback(
                 this, &DriverSpeechNarrativeNode::OnInterruptionCompletedWhileLeaving)))
    return;
  OnInterruptionCompletedWhileLeaving();
}

void DriverSpeechNarrativeNode::OnInterruptionCompletedWhileLeaving() {
  // Resting before "Out", so a flow that loops back into this line finds it enterable.
  UpdateNarrativeNode::Leave();
  flowOut->Fire(flow);
}

}  // namespace Roadmoor
