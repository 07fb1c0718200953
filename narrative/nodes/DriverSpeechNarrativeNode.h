#pragma once
// DriverSpeechNarrativeNode ("Driver Speech"): one spoken line of the ride. Its voice event
// plays on the speaker's emitter, the matching body and face clips on the driver's rig, and
// its subtitle shows through the user interface, in timed phases; "Out" continues the flow
// when the line is over. Everything the line needs is resolved when the graph begins (Data).
//   "In"        "Skip" connected and true: "Out" at once, nothing else. Otherwise the line
//               becomes LastEnteredNode and, when isInterruptableEntry, offers the hub an
//               interruption point; once no sub-sequence holds it: Running, ticking, "Start"
//   OnUpdate    (narrative update hub, frame step 4) either counts the current wait down by
//               the scaled frame time or advances the phases to their next wait, so each
//               wait lasts one tick more than its length:
//                 InDelay; voice and clips (unless subtitleOnly); SubtitleInDelay; with a
//                 subtitle: the key, then each split key, each shown for its pre-delay, the
//                 last for what is left of the line's duration ("Override Max Duration",
//                 when above 0, stands for the duration and stops the voice at the end);
//                 OutDelay
//   Leave       offers the hub an interruption point every time; once no sub-sequence
//               holds it: Resting, then "Out"
// A line without subtitle lasts only its delays; voice and clips play on after "Out".
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graph/FlowSignal.h"
#include "engine/graph/ValuePorts.h"
#include "narrative/nodes/DriverSpeechData.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class NarrativeSystemManager;

class DriverSpeechNarrativeNode : public UpdateNarrativeNode {
 public:
  enum class SpeechType { Driver = 0, Radio = 1, Waitress = 2 };
  enum class WaitingState { InDelay = 0, DriverSpeech = 1, OutDelay = 2, Finished = 3 };

  // Replaces the subtitle once the text before it has been shown for preDelay seconds.
  struct SplitKey {
    float preDelay = 0.0f;
    std::string splitKey;

    static void Describe(engine::TypeBuilder<SplitKey>& t) {
      t.Field("preDelay", &SplitKey::preDelay, 0.0f).Field("splitKey", &SplitKey::splitKey);
    }
  };

  ~DriverSpeechNarrativeNode() override;

  // Set in the editor.
  bool isInterruptableEntry = true;
  // Shown in the authors' comment only; the exit always offers a point.
  bool isInterruptableExit = true;
  // Empty: made from the key.
  std::string bodyAnimationClip, facialAnimationClip;
  bool ignoreVoiceLength = false, ignoreBodyLength = false, ignoreFacialLength = false;
  bool subtitleOnly = false;
  bool centerSubtitles = false;

  // Held from a line's entry until it leaves; lines in parallel flows share it, the last
  // one entered wins.
  static inline DriverSpeechNarrativeNode* LastEnteredNode = nullptr;

  DriverSpeechData Data;

  void OnGraphBegin() override;
  // Enters the line again with that signal.
  void Reenter(engine::graph::FlowSignal signal) { Enter(signal); }

  [[nodiscard]] std::string KeyValue() const;
  [[nodiscard]] SpeechType speechType() const;
  // Empty while nothing is set.
  [[nodiscard]] std::vector<SplitKey> SplitKeys() const;
  [[nodiscard]] bool IsInitialized() const { return Data.IsInitialized; }
  // Seconds left of the current wait.
  [[nodiscard]] float CurrentWaitTime() const { return _currentWaitTime; }

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal flow) override;
  void OnUpdate() override;
  void Leave() override;

  void OnInterruptionCompletedWhileEntering();
  void OnInterruptionCompletedWhileLeaving();

  engine::graph::ValueInPort<SpeechType>* _speechType = nullptr;
  engine::graph::ValueInPort<std::string>* key = nullptr;
  engine::graph::ValueInPort<std::vector<SplitKey>>* splitKeys = nullptr;
  engine::graph::ValueInPort<float>* inDelay = nullptr;
  engine::graph::ValueInPort<float>* outDelay = nullptr;
  engine::graph::ValueInPort<bool>* skip = nullptr;
  engine::graph::ValueInPort<float>* subtitleInDelay = nullptr;
  engine::graph::ValueInPort<float>* overrideMaxDuration = nullptr;
  engine::graph::FlowOutPort* flowStart = nullptr;
  engine::graph::FlowOutPort* flowOut = nullptr;
  engine::Ref<NarrativeSystemManager> _narrativeSystemManager;
  float _currentWaitTime = 0.0f;

 private:
  // Where the phase sequence resumes at its next advance.
  enum class Phase {
    Begin,
    AfterInDelay,
    AfterSubtitleInDelay,
    SplitKeys,
    AfterSubtitle,
    AfterOutDelay,
    Ended
  };

  // Runs the actions up to the next wait and returns its length; false when the sequence
  // has ended.
  bool AdvancePhases(float& wait);
  void DisplayScreenText(const std::string& shownKey, float displayDuration) const;

  Phase _phase = Phase::Ended;
  float _remainingTime = 0.0f;
  bool _durationOverridden = false;
  std::string _shownKey;
  std::size_t _splitIndex = 0;
  // The split keys read when the subtitle began: the node's own list, or a copy of a
  // connected one.
  const std::vector<SplitKey>* _splitKeys = nullptr;
  std::vector<SplitKey> _connectedSplitKeys;
};

}  // namespace Roadmoor
