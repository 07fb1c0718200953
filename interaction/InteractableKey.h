#pragma once
// InteractableKey: an authored key "Interactable.Interaction" split into its two halves, as
// the narrative nodes that name interactables and the graph integrity checks read it.
//   "Window"         interactableKey "Window", no interaction
//   "Window.Open"    both halves
//   "a.b.c"          neither half (IsValidFormat refuses it)
// A key is valid when it has one or two parts and no part is empty.
#include <span>
#include <string>
#include <string_view>

namespace Roadmoor {

class InteractableKey {
 public:
  explicit InteractableKey(std::string_view key);
  // The first part is the interactable, the second, when present, the interaction.
  explicit InteractableKey(std::span<const std::string> parts);

  [[nodiscard]] static bool IsValidFormat(std::string_view key);

  [[nodiscard]] bool hasInteractableKey() const { return !interactableKey.empty(); }
  [[nodiscard]] bool hasInteractionKey() const { return !interactionKey.empty(); }

  std::string interactableKey;
  std::string interactionKey;
};

}  // namespace Roadmoor
