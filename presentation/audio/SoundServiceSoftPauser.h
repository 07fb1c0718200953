#pragma once
// SoundServiceSoftPauser: the audio service's part in a soft pause, which concerns the
// voice line of the driver-speech node entered last (DriverSpeechNarrativeNode).
//   pause    remembers that node and, when its line plays, the line's timeline position;
//            then plays the soft-pause snapshot on the PauseSnapshot emitter (the line runs
//            on under it), or, without a snapshot event, pauses the line
//   resume   with a snapshot: stops it and, when the line was playing at the pause, starts
//            it again and moves it to the remembered position (a line that had ended before
//            the pause stays silent); without one: resumes the line in place
// A node that was left or destroyed during the pause has no line to bring back. The
// snapshot needs the link to the service (made by its start-up).
#include <string>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/data/Reflection.h"
#include "framework/updates/IPausable.h"

namespace Roadmoor {

class SoundService;
class DriverSpeechNarrativeNode;

class SoundServiceSoftPauser : public IPausable {
 public:
  void Init(SoundService& service) { soundService = &service; }
  void OnPause() override;
  void OnResume() override;
  [[nodiscard]] bool HasSoftPauseSoundEvent() const { return !_softPauseSnapshotEvent.empty(); }
  // The remembered node's voice emitter while that node is still the one entered last; null
  // otherwise or when its line had no voice.
  [[nodiscard]] engine::audio::SoundEventEmitter* LastDriverSpeechEmitter() const;

  static void Describe(engine::TypeBuilder<SoundServiceSoftPauser>& t);

  // An event path; empty: none.
  std::string _softPauseSnapshotEvent = "event:/ui/soft_pause";
  SoundService* soundService = nullptr;

 private:
  // Milliseconds on the line's timeline; -1 for none.
  int _lastDriverSpeechPosition = -1;
  // Compared, never followed, unless it is still the node entered last.
  const DriverSpeechNarrativeNode* _lastDriverSpeechNode = nullptr;
};

}  // namespace Roadmoor
