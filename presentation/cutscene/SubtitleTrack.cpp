/*
 * Rebuilds the clip labels whenever a mixer is requested, then returns a new mixer.
 */
#include "presentation/cutscene/SubtitleTrack.h"

#include "presentation/cutscene/SubtitleClip.h"
#include "presentation/cutscene/SubtitleMixerBehaviour.h"

namespace Roadmoor {

std::shared_ptr<engine::PlayableBehaviour> SubtitleTrack::CreateTrackMixer(engine::PlayableGraph& /*graph*/,
                                                                           engine::Node* /*owner*/,
                                                                           int /*inputCount*/) {
  RefreshClipNames();
  return std::make_shared<SubtitleMixerBehaviour>();
}

void SubtitleTrack::RefreshClipNames() {
  // Clips holding another kind of asset keep their names. text() runs on the template itself and
  // fills its cache; a key without a translation gets the NO_TRANSLATION text as its second line.
  for (engine::TimelineClip& clip : clips)
    if (auto* subtitle = dynamic_cast<SubtitleClip*>(clip.asset.get()))
      clip.displayName = subtitle->behaviourTemplate.SubtitleKey + "\n" + subtitle->behaviourTemplate.text();
}

}  // namespace Roadmoor
