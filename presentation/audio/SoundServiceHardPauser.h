#pragma once
// SoundServiceHardPauser: the audio service's part in a hard pause. Pausing pauses every
// in-game bus (SoundService::PauseIngameSound) and then plays the hard-pause snapshot on
// the PauseSnapshot emitter; resuming resumes the buses and stops the snapshot. Does
// nothing until linked to the service (its start-up does that).
#include <string>

#include "engine/data/Reflection.h"
#include "framework/updates/IPausable.h"

namespace Roadmoor {

class SoundService;

class SoundServiceHardPauser : public IPausable {
 public:
  void Init(SoundService& service) { soundService = &service; }
  void OnPause() override;
  void OnResume() override;
  [[nodiscard]] bool HasHardPauseSoundEvent() const { return !_hardPauseSnapshotEvent.empty(); }

  static void Describe(engine::TypeBuilder<SoundServiceHardPauser>& t);

  // An event path; empty: none.
  std::string _hardPauseSnapshotEvent = "event:/ui/hard_pause";
  SoundService* soundService = nullptr;
};

}  // namespace Roadmoor
