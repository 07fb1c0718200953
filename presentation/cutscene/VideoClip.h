#pragma once
// VideoClip: a clip of a video track (not the engine's video clip): its template behaviour,
// copied for each clip instance, gives the clip its length. No blending, looping,
// extrapolation, speed change or clip-in.
#include <memory>

#include "engine/timeline/TimelineAsset.h"
#include "presentation/cutscene/VideoBehaviour.h"

namespace Roadmoor {

class VideoClip : public engine::PlayableAsset {
 public:
  static void Describe(engine::TypeBuilder<VideoClip>& t) {
    t.Field("template", &VideoClip::behaviourTemplate);
  }

  [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                                          engine::Node* owner) override;
  [[nodiscard]] double duration() const override { return behaviourTemplate.videoLength; }

  VideoBehaviour behaviourTemplate;
};

}  // namespace Roadmoor
