#pragma once
// SubtitleTrack: a timeline track of subtitle clips mixed by a SubtitleMixerBehaviour.
#include <memory>

#include "engine/timeline/TimelineAsset.h"

namespace Roadmoor {

class SubtitleTrack : public engine::TrackAsset {
 public:
  // Refreshes the clip names first.
  [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableGraph& graph,
                                                                            engine::Node* owner,
                                                                            int inputCount) override;
  // Each clip's display name becomes its key, a line break and its translation.
  void RefreshClipNames();
};

}  // namespace Roadmoor
