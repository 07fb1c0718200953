#pragma once
// VideoTrack: a timeline track of video clips mixed by a VideoMixerBehaviour.
#include <memory>

#include "engine/timeline/TimelineAsset.h"

namespace Roadmoor {

class VideoTrack : public engine::TrackAsset {
 public:
  [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableGraph& graph,
                                                                            engine::Node* owner,
                                                                            int inputCount) override;
  // Each clip's display name becomes its video's name.
  void RefreshClipNames();
};

}  // namespace Roadmoor
