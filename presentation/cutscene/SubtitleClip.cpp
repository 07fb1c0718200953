/*
 * Builds a clip's playable from a copy of the template, so fetching the translation here leaves
 * the template's own cache untouched.
 */
#include "presentation/cutscene/SubtitleClip.h"

namespace Roadmoor {

std::shared_ptr<engine::PlayableBehaviour> SubtitleClip::CreatePlayable(engine::PlayableGraph& /*graph*/,
                                                                        engine::Node* /*owner*/) {
  auto behaviour = std::make_shared<SubtitleBehaviour>(behaviourTemplate);
  behaviour->GetText();
  return behaviour;
}

}  // namespace Roadmoor
