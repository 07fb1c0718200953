/*
 * Turns the inputs' weights into StartVideo and StopVideo calls, made only in the frame where the
 * chosen clip changes.
 */
#include "presentation/cutscene/VideoMixerBehaviour.h"

namespace Roadmoor {

void VideoMixerBehaviour::ProcessFrame(engine::Playable& playable, const engine::FrameData& /*info*/,
                                       void* /*playerData*/) {
  VideoBehaviour* chosen = nullptr;
  for (int i = 0; i < playable.GetInputCount(); ++i)
    if (playable.GetInputWeight(i) >= 1.0f) chosen = playable.GetInput(i).GetBehaviour<VideoBehaviour>();
  if (chosen == currentBehaviour) return;
  if (chosen) {
    chosen->StartVideo();
  } else {
    // chosen is null and differs from currentBehaviour, so currentBehaviour cannot be null here.
    currentBehaviour->StopVideo();
  }
  currentBehaviour = chosen;
}

}  // namespace Roadmoor
