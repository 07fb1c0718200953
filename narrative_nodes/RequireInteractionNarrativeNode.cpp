/*
 * Adds a VR hint on top of the inherited event wait. The base class does the waiting and the
 * firing; this code only reads the first listed event, finds its interactable and asks the
 * look-direction follower to point at it. Each missing piece (event, follower, interactable) drops
 * the hint and leaves the wait as it is.
 */
#include "narrative_nodes/RequireInteractionNarrativeNode.h"

#include "flow/GameManager.h"
#include "interaction/InteractableKey.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/OXR.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor {

void RequireInteractionNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  // Must come first: the status tested next shows whether the base class really began to wait.
  EventWaitNode::Enter(signal);
  // Left at once through a remembered event: nothing to guide the player to.
  if (!VR::OXR::enabled || Status() != engine::graph::NodeStatus::Running) return;
  const std::string* first = GetFirstEvent();
  auto* follower = VR_LookDirectionFollower::staticInstance.Get();
  if (!first || !follower) return;
  // An entry such as "Door.Open" gives the object name for the lookup and the interaction to run
  // on it.
  const InteractableKey key(*first);
  const engine::Ref<RegisteredInteractable> interactable =
      GameManager::FindAsset<RegisteredInteractable>(key.interactableKey);
  if (!interactable) return;
  // The callback captures the interactable's reference and not this node, and tests the reference
  // when it runs, as the player may look much later than the request.
  follower->ActivateIndicator(*interactable,
                              engine::Delegate<void()>([interactable, interaction = key.interactionKey] {
                                if (auto* live = interactable.Get()) live->InvokeInteraction(interaction);
                              }),
                              key.interactableKey, key.interactionKey);
}

}  // namespace Roadmoor
