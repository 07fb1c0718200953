/*
 * Supplies the track's mixer and labels its clips with their videos' names.
 */
#include "presentation/cutscene/VideoTrack.h"

#include "presentation/cutscene/VideoClip.h"
#include "presentation/cutscene/VideoMixerBehaviour.h"

namespace Roadmoor {

std::shared_ptr<engine::PlayableBehaviour> VideoTrack::CreateTrackMixer(engine::PlayableGraph& /*graph*/,
                                                                        engine::Node* /*owner*/,
                                                                        int /*inputCount*/) {
  return std::make_shared<VideoMixerBehaviour>();
}

void VideoTrack::RefreshClipNames() {
  // A clip without an asset, or with one that is not a VideoClip, fails the cast and keeps its
  // display name.
  for (engine::TimelineClip& clip : clips)
    if (const auto* video = dynamic_cast<const VideoClip*>(clip.asset.get()))
      clip.displayName = video->behaviourTemplate.videoPath;
}

}  // namespace Roadmoor
