#pragma once
// VideoMixerBehaviour: the mixer of a video track. Each frame the last clip at full weight
// is the one that plays (weights below 1 never count): a new one starts (the controller
// aborts the video before it, so adjacent clips hand over without a stop), none stops the
// one that played.
#include "engine/timeline/Playable.h"
#include "presentation/cutscene/VideoBehaviour.h"

namespace Roadmoor {

class VideoMixerBehaviour : public engine::PlayableBehaviour {
 public:
  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info, void* playerData) override;

  VideoBehaviour* currentBehaviour = nullptr;
};

}  // namespace Roadmoor
