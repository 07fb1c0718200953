#pragma once
// SubtitleMixerBehaviour: the mixer of a subtitle track. Each frame the clip of the highest
// weight above 0 is the line shown (of equal weights the earlier one); in the running game
// a change clears the ride's screen text and shows the new line's key, both in that frame,
// and no line clears it.
#include "engine/timeline/Playable.h"
#include "presentation/cutscene/SubtitleBehaviour.h"

namespace Roadmoor {

class SubtitleMixerBehaviour : public engine::PlayableBehaviour {
 public:
  void ProcessFrame(engine::Playable& playable, const engine::FrameData& info, void* playerData) override;

  SubtitleBehaviour* currentBehaviour = nullptr;
};

}  // namespace Roadmoor
