/*
 * Both pausers act on shared buses, each with its own flag, so a repeated pause or an unmatched
 * resume has no effect.
 */
#include "presentation/audio/SoundService_Pausers.h"

namespace Roadmoor {

void SoundService_HardPauser::OnPause() {
  if (paused_) return;
  paused_ = true;
  buses_.SetInGameBusesPaused(true);
  if (!snapshotEvent.empty()) buses_.Start(snapshotEvent);
}

void SoundService_HardPauser::OnResume() {
  if (!paused_) return;
  paused_ = false;
  buses_.SetInGameBusesPaused(false);
  if (!snapshotEvent.empty()) buses_.Stop(snapshotEvent);
}

void SoundService_SoftPauser::OnPause() {
  if (paused_) return;
  paused_ = true;
  // Keeps the path that was started, so resume stops that event even if snapshotEvent changes
  // meanwhile.
  playingSnapshot_ = snapshotEvent;
  if (!playingSnapshot_.empty()) buses_.Start(playingSnapshot_);
}

void SoundService_SoftPauser::OnResume() {
  if (!paused_) return;
  paused_ = false;
  if (!playingSnapshot_.empty()) buses_.Stop(playingSnapshot_);
  playingSnapshot_.clear();
}

}  // namespace Roadmoor
