/*
 * Builds a new VideoBehaviour from the template on each call, so that clip instances share no
 * run-time state.
 */
#include "presentation/cutscene/VideoClip.h"

namespace Roadmoor {

std::shared_ptr<engine::PlayableBehaviour> VideoClip::CreatePlayable(engine::PlayableGraph& /*graph*/,
                                                                     engine::Node* /*owner*/) {
  return std::make_shared<VideoBehaviour>(behaviourTemplate);
}

}  // namespace Roadmoor
