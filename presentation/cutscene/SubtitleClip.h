#pragma once
// SubtitleClip: a clip of a subtitle track; each clip instance gets a copy of its template,
// its translation fetched. No blending, looping, extrapolation, speed change or clip-in.
#include <memory>

#include "engine/timeline/TimelineAsset.h"
#include "presentation/cutscene/SubtitleBehaviour.h"

namespace Roadmoor {

class SubtitleClip : public engine::PlayableAsset {
 public:
  static void Describe(engine::TypeBuilder<SubtitleClip>& t) {
    t.Field("template", &SubtitleClip::behaviourTemplate);
  }

  [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                                          engine::Node* owner) override;

  SubtitleBehaviour behaviourTemplate;
};

}  // namespace Roadmoor
