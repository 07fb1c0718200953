/*
 * Pauses and resumes the in-game buses through the sound service and brackets the pause with an
 * optional snapshot event. Both directions need soundService to be set.
 */
#include "presentation/audio/SoundServiceHardPauser.h"

#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

void SoundServiceHardPauser::OnPause() {
  if (!soundService) return;
  soundService->PauseIngameSound(true);
  // The buses are paused whether or not a snapshot is configured.
  if (HasHardPauseSoundEvent())
    SoundEventEmitterExtensions::PlayEvent(soundService->PauseSnapshot(), _hardPauseSnapshotEvent);
}

void SoundServiceHardPauser::OnResume() {
  if (!soundService) return;
  soundService->PauseIngameSound(false);
  if (HasHardPauseSoundEvent()) SoundEventEmitterExtensions::StopEvent(soundService->PauseSnapshot());
}

void SoundServiceHardPauser::Describe(engine::TypeBuilder<SoundServiceHardPauser>& t) {
  // Repeats the member's initial value in the header; keep the two equal.
  t.Field("_hardPauseSnapshotEvent", &SoundServiceHardPauser::_hardPauseSnapshotEvent,
          "event:/ui/hard_pause");
}

}  // namespace Roadmoor
