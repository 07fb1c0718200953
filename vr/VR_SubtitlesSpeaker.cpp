/*
 * Speakers share one indicator on a first come basis: its speakersIndicatorTarget records who
 * holds it, and target, isActive and image are switched together.
 */
#include "vr/VR_SubtitlesSpeaker.h"

#include "engine/data/SceneManager.h"
#include "vr/VR_SpeechBubblesIndicator.h"

namespace Roadmoor {

void VR_SubtitlesSpeaker::OnEnable() {
  // Looked up again on each enabling and kept, so that OnDisable releases the same indicator this
  // call found.
  indicator = engine::SceneManager::FindObjectOfType<VR_SpeechBubblesIndicator>();
  VR_SpeechBubblesIndicator* shown = indicator.Get();
  if (!shown || !indicatorsTarget || shown->speakersIndicatorTarget) return;
  shown->speakersIndicatorTarget = indicatorsTarget;
  shown->isActive = true;
  shown->SetImageEnabled(true);
}

void VR_SubtitlesSpeaker::OnDisable() {
  // Only the speaker holding the indicator lets it go; another one leaves it be.
  VR_SpeechBubblesIndicator* shown = indicator.Get();
  if (!shown || !indicatorsTarget || shown->speakersIndicatorTarget != indicatorsTarget) return;
  shown->SetImageEnabled(false);
  shown->speakersIndicatorTarget = nullptr;
  shown->isActive = false;
}

}  // namespace Roadmoor
